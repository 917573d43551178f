/*
 * Walks a parsed JSON value depth first and builds a JSON pointer to the current place on the way
 * down. The first number that breaks the rule ends the walk, and its message is passed back up
 * unchanged through the recursion. Both public functions start at the root with an empty path and
 * differ only in whether a number stored as floating point may pass.
 */
#include "platform/JsonNumbers.h"

#include <cstdint>

namespace tavik {
namespace {

// Works one character at a time so that the tilde of a new escape is not escaped again: the key
// a/b~c becomes a~1b~0c.
std::string Escaped(const std::string& key) {
    std::string out;
    for (const char c : key) {
        out += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
    }
    return out;
}

std::optional<std::string> Search(const nlohmann::json& value, const std::string& path,
                                  bool fractions) {
    switch (value.type()) {
    case nlohmann::json::value_t::object:
        for (const auto& [key, member] : value.items()) {
            if (auto found = Search(member, path + "/" + Escaped(key), fractions)) {
                return found;
            }
        }
        return std::nullopt;
    case nlohmann::json::value_t::array:
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (auto found = Search(value[i], path + "/" + std::to_string(i), fractions)) {
                return found;
            }
        }
        return std::nullopt;
    case nlohmann::json::value_t::number_float: {
        // With fractions, 2147483647.9 passes because conversion drops the fraction, while
        // 2147483648.0 is reported. Without, even 2.0 is reported.
        const double number = value.get<double>();
        // Written so that a NaN is found too.
        if (fractions && number >= -2147483648.0 && number < 2147483648.0) {
            return std::nullopt;
        }
        return path + " holds " + value.dump() + ", which is not a 32-bit integer";
    }
    case nlohmann::json::value_t::number_integer: {
        const auto number = value.get<std::int64_t>();
        if (number < INT32_MIN || number > INT32_MAX) {
            return path + " holds " + value.dump() + ", which is not a 32-bit integer";
        }
        return std::nullopt;
    }
    // An unsigned value cannot be below the range, so only the upper end is checked.
    case nlohmann::json::value_t::number_unsigned:
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX)) {
            return path + " holds " + value.dump() + ", which is not a 32-bit integer";
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> FindNonInt32Number(const nlohmann::json& document) {
    return Search(document, "", false);
}

std::optional<std::string> FindNumberPastInt32(const nlohmann::json& document) {
    return Search(document, "", true);
}

} // namespace tavik
