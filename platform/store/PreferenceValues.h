#pragma once

#include <map>
#include <string>
#include <variant>

namespace tavik {

// What a preference store holds in memory: an integer or a text under each key.
using PreferenceValue = std::variant<int, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue>;

// The value under the key when it is of that kind; the fallback when the key is missing or holds
// the other kind.
template <typename T>
T ValueOr(const PreferenceValues& values, const std::string& key, const T& fallback) {
    const auto found = values.find(key);
    if (found == values.end()) {
        return fallback;
    }
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : fallback;
}

} // namespace tavik
