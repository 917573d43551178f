#pragma once

#include <optional>
#include <string>

namespace tavik {

// Gives values to the named parameters of translations. The localisation kit asks its providers
// in order; the first that answers wins.
class TranslationParameterProvider {
public:
    virtual ~TranslationParameterProvider() = default;

    // The value of the parameter, or none when this provider does not know it.
    virtual std::optional<std::string> GetParameterValue(const std::string& name) = 0;
};

} // namespace tavik
