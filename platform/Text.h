#pragma once

#include <string>
#include <string_view>
#include <vector>

// Character-level rules on UTF-8 text: every count, cut or comparison by character goes through
// here, never through byte loops.
namespace tavik::text {

// Upper-cases French text as a French reader expects (é → É, ç → Ç, œ → Œ, ß stays one letter).
std::string ToUpper(std::string_view utf8);

// Lower-cases text the same way, one code point for one (É → é, Œ → œ).
std::string ToLower(std::string_view utf8);

// The text as code points; invalid bytes come out as U+FFFD.
std::vector<char32_t> CodePoints(std::string_view utf8);
std::string FromCodePoints(const std::vector<char32_t>& codePoints);
std::string FromCodePoint(char32_t codePoint);

// Number of code points.
std::size_t Length(std::string_view utf8);

// Each code point as its own UTF-8 string (one answer box per character).
std::vector<std::string> Characters(std::string_view utf8);

// The text without its last code point (empty stays empty).
std::string DropLast(std::string_view utf8);

// UTF-16 code units, for rules defined over 16-bit units (the similarity measure).
std::u16string ToUtf16(std::string_view utf8);

// True when the bytes are well-formed UTF-8.
bool IsValid(std::string_view utf8);

} // namespace tavik::text
