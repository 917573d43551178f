#pragma once

#include "progression/GameFailure.h"

#include <string>

namespace tavik {

// A position outside the list it reads.
class IndexOutOfRangeError : public GameFailure {
public:
    IndexOutOfRangeError(long long index, std::size_t size)
        : GameFailure("index " + std::to_string(index) + " is outside a list of " +
                      std::to_string(size)) {}
    const char* TypeName() const override { return "IndexOutOfRangeError"; }
};

// list[index], or an IndexOutOfRangeError when the index is outside the list.
template <typename List>
auto& ElementAt(List& list, long long index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw IndexOutOfRangeError(index, list.size());
    }
    return list[static_cast<std::size_t>(index)];
}

} // namespace tavik
