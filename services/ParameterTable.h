#pragma once

#include "content/RoundType.h"

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace tavik {

// A value handed to a screen when it opens.
using ParameterValue = std::variant<bool, int, std::string, RoundType>;

// What a switch hands the new screen: values by key (the keys are in MenuNames.h). A switch
// without a table hands std::nullopt.
using ParameterTable = std::map<std::string, ParameterValue>;
using OptionalParameters = std::optional<ParameterTable>;

// The value of that key when the table has it with that type; nothing otherwise.
template <typename T>
std::optional<T> GetParameter(const OptionalParameters& hash, const std::string& key) {
    if (!hash) {
        return std::nullopt;
    }
    const auto found = hash->find(key);
    if (found == hash->end()) {
        return std::nullopt;
    }
    if (const T* value = std::get_if<T>(&found->second)) {
        return *value;
    }
    return std::nullopt;
}

inline bool HasParameter(const OptionalParameters& hash, const std::string& key) {
    return hash && hash->contains(key);
}

} // namespace tavik
