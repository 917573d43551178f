/*
 * Copies a text byte by byte, swapping plain spaces next to French punctuation for no-break ones.
 * "Quoi ?" keeps its look but grows from 6 bytes to 7 in UTF-8.
 */
#include "round/FrenchTypography.h"

#include <array>

namespace tavik {

namespace {

constexpr std::string_view NO_BREAK_SPACE = "\u00A0";

// Marks that the space before them (or after them, for «) must not break from.
constexpr std::array<std::string_view, 5> MARKS_AFTER_SPACE = {"?", "!", ":", ";", "»"};
constexpr std::string_view OPENING_QUOTE = "«";

// A space at the very end gives at == text.size(), for which substr returns an empty view, so
// nothing matches.
bool StartsWithAny(std::string_view text, std::size_t at) {
    for (std::string_view mark : MARKS_AFTER_SPACE) {
        if (text.substr(at, mark.size()) == mark) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string KeepPunctuationWithWords(std::string_view text) {
    std::string result;
    // Each swap adds one byte in UTF-8; eight fit without growing the buffer.
    result.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') {
            const bool beforeMark = StartsWithAny(text, i + 1);
            // Looks back at the output, where the quote's bytes have already been copied. Of two
            // spaces after «, only the first is swapped on this account.
            const bool afterQuote = result.size() >= OPENING_QUOTE.size() &&
                                    std::string_view(result).substr(
                                        result.size() - OPENING_QUOTE.size()) == OPENING_QUOTE;
            if (beforeMark || afterQuote) {
                result += NO_BREAK_SPACE;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

} // namespace tavik
