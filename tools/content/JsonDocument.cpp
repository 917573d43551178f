/*
 * Parses JSON text and turns a syntax error into a logged problem at a line and column a person
 * can find in an editor. The parser reports a byte, from which the position is worked out again in
 * characters.
 */
#include "tools/content/JsonDocument.h"

#include "platform/Text.h"

#include <algorithm>

namespace tavik::contenttool {

namespace {

// The parser's message without its own "[json.exception...] parse error at line l, column c: "
// prefix, whose column counts bytes.
std::string ParserReason(const std::string& what) {
    const std::size_t at = what.find("parse error");
    if (at == std::string::npos) {
        return what;
    }
    // The search starts at "parse error", so a colon in the bracketed prefix is not taken for the
    // end of the position.
    const std::size_t colon = what.find(": ", at);
    return colon == std::string::npos ? what.substr(at) : what.substr(colon + 2);
}

} // namespace

TextPosition PositionOfByte(std::string_view text, std::size_t byte) {
    const std::size_t offset = std::min(byte == 0 ? 0 : byte - 1, text.size());
    const std::string_view before = text.substr(0, offset);
    TextPosition position;
    position.line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n');
    const std::string_view lineText =
        lineStart == std::string_view::npos ? before : before.substr(lineStart + 1);
    position.column = 1 + text::Length(lineText);
    return position;
}

std::optional<nlohmann::json> ParseDocument(const std::string& file, const std::string& text,
                                            ProblemLog& log) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        const TextPosition position = PositionOfByte(text, error.byte);
        log.Add(file,
                "line " + std::to_string(position.line) + ", column " +
                    std::to_string(position.column),
                "JSON syntax error: " + ParserReason(error.what()));
        return std::nullopt;
    }
}

} // namespace tavik::contenttool
