#pragma once

#include "progression/GameFailure.h"

namespace tavik {

// A record, screen or manager that a step needs is not there.
class MissingObjectError : public GameFailure {
public:
    explicit MissingObjectError(const std::string& what) : GameFailure(what) {}
    const char* TypeName() const override { return "MissingObjectError"; }
};

// The object, or a MissingObjectError naming it.
template <typename T>
T& RequireObject(T* object, const char* name) {
    if (object == nullptr) {
        throw MissingObjectError(std::string(name) + " is missing");
    }
    return *object;
}

} // namespace tavik
