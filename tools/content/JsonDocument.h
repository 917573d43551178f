#pragma once

#include "tools/content/Problem.h"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace tavik::contenttool {

// A place in a text, both counted from 1; the column counts characters, not bytes.
struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;
};

// The position of a byte as the JSON parser reports it (1-based; the text's size + 1 is the end).
TextPosition PositionOfByte(std::string_view text, std::size_t byte);

// Parses one content document; on a syntax error, logs it with its line and column and gives none.
std::optional<nlohmann::json> ParseDocument(const std::string& file, const std::string& text,
                                            ProblemLog& log);

} // namespace tavik::contenttool
