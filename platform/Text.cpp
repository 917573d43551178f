/*
 * Walks UTF-8 with one decoder built on utf8proc, so counting, splitting, cutting, case mapping
 * and conversion agree on where each character starts. A malformed byte counts as one character in
 * all of them. Code points are turned back into bytes by a single encoder. A character here is one
 * code point, so a letter followed by a separate combining accent counts as two.
 */
#include "platform/Text.h"

#include <utf8proc.h>

namespace tavik::text {
namespace {

constexpr char32_t REPLACEMENT = U'\uFFFD';
constexpr char32_t SHARP_S = U'\u00DF';

struct Decoded {
    char32_t codePoint;
    std::size_t size;
    bool valid;
};

// Decodes the code point that starts at offset; an invalid byte counts as one U+FFFD so that
// every byte of the input is accounted for exactly once.
Decoded DecodeAt(std::string_view utf8, std::size_t offset) {
    utf8proc_int32_t codePoint = 0;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data() + offset);
    const auto read =
        utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(utf8.size() - offset), &codePoint);
    // Stepping one byte after a failure keeps the walk moving and lets it pick up the next good
    // character: the bytes 61 FF 62 give a, U+FFFD, b.
    if (read <= 0) {
        return {REPLACEMENT, 1, false};
    }
    return {static_cast<char32_t>(codePoint), static_cast<std::size_t>(read), true};
}

// Gives visit each decoded character and the byte offset where it starts; empty text causes no
// visit.
template <typename Visit>
void ForEachCodePoint(std::string_view utf8, Visit visit) {
    for (std::size_t offset = 0; offset < utf8.size();) {
        const Decoded decoded = DecodeAt(utf8, offset);
        visit(decoded, offset);
        offset += decoded.size;
    }
}

void Append(std::string& out, char32_t codePoint) {
    // Surrogates and values above U+10FFFF have no UTF-8 form, so they are written as U+FFFD; what
    // is left fits the four-byte buffer.
    if (!utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(codePoint))) {
        codePoint = REPLACEMENT;
    }
    utf8proc_uint8_t buffer[4];
    const auto size = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), buffer);
    out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(size));
}

// Maps one code point to exactly one, so the character count is kept even where the byte count
// changes.
template <typename Map>
std::string MapCodePoints(std::string_view utf8, Map map) {
    std::string out;
    out.reserve(utf8.size());
    ForEachCodePoint(utf8, [&](const Decoded& decoded, std::size_t) {
        Append(out, map(static_cast<utf8proc_int32_t>(decoded.codePoint)));
    });
    return out;
}

} // namespace

std::string ToUpper(std::string_view utf8) {
    return MapCodePoints(utf8, [](utf8proc_int32_t codePoint) {
        // utf8proc maps ß to the capital ẞ, which no French keyboard or reader uses; Unicode's own
        // simple mapping leaves ß as it is.
        if (codePoint == static_cast<utf8proc_int32_t>(SHARP_S)) {
            return SHARP_S;
        }
        return static_cast<char32_t>(utf8proc_toupper(codePoint));
    });
}

std::string ToLower(std::string_view utf8) {
    return MapCodePoints(utf8, [](utf8proc_int32_t codePoint) {
        return static_cast<char32_t>(utf8proc_tolower(codePoint));
    });
}

std::vector<char32_t> CodePoints(std::string_view utf8) {
    std::vector<char32_t> codePoints;
    codePoints.reserve(utf8.size());
    ForEachCodePoint(utf8, [&](const Decoded& decoded, std::size_t) {
        codePoints.push_back(decoded.codePoint);
    });
    return codePoints;
}

std::string FromCodePoints(const std::vector<char32_t>& codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (const char32_t codePoint : codePoints) {
        Append(out, codePoint);
    }
    return out;
}

std::string FromCodePoint(char32_t codePoint) {
    std::string out;
    Append(out, codePoint);
    return out;
}

std::size_t Length(std::string_view utf8) {
    std::size_t length = 0;
    ForEachCodePoint(utf8, [&](const Decoded&, std::size_t) { ++length; });
    return length;
}

std::vector<std::string> Characters(std::string_view utf8) {
    std::vector<std::string> characters;
    ForEachCodePoint(utf8, [&](const Decoded& decoded, std::size_t offset) {
        // Good characters are copied byte for byte; a malformed byte becomes the three bytes of
        // U+FFFD, so each entry is valid UTF-8 by itself.
        characters.push_back(decoded.valid ? std::string(utf8.substr(offset, decoded.size))
                                           : FromCodePoint(REPLACEMENT));
    });
    return characters;
}

std::string DropLast(std::string_view utf8) {
    std::size_t lastStart = 0;
    // The last visit leaves the start of the final character: in "né" that is byte 1, so both
    // bytes of é go and "n" stays. Earlier bytes are kept as they are, even malformed ones.
    ForEachCodePoint(utf8, [&](const Decoded&, std::size_t offset) { lastStart = offset; });
    return std::string(utf8.substr(0, lastStart));
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string units;
    units.reserve(utf8.size());
    ForEachCodePoint(utf8, [&](const Decoded& decoded, std::size_t) {
        const char32_t codePoint = decoded.codePoint;
        if (codePoint < 0x10000) {
            units.push_back(static_cast<char16_t>(codePoint));
        } else {
            // Code points past 16 bits become a surrogate pair: U+1F600 leaves 0xF600, whose top
            // bits 0x3D give 0xD83D and low ten bits 0x200 give 0xDE00.
            const char32_t offset = codePoint - 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
        }
    });
    return units;
}

bool IsValid(std::string_view utf8) {
    bool valid = true;
    ForEachCodePoint(utf8, [&](const Decoded& decoded, std::size_t) { valid &= decoded.valid; });
    return valid;
}

} // namespace tavik::text
