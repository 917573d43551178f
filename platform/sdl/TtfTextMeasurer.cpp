#include "platform/sdl/TtfTextMeasurer.h"

#include <algorithm>
#include <string>

namespace tavik {

namespace {

constexpr int REFERENCE_SIZE = 100;
// Without a font, a rough advance keeps layout going.
constexpr float FALLBACK_ADVANCE = 0.5f;
constexpr float FALLBACK_LINE = 1.2f;
// Open Sans asks for loose lines (1.37 em), which shrinks a paragraph in a fixed box more than
// its letters need; lines are kept at most as far apart as the display face's (1.25 em).
constexpr float MAX_LINE_SPACING = 1.25f;

} // namespace

float TtfTextMeasurer::Width(std::string_view utf8, float fontSize, FontFace face) const {
    if (utf8.empty() || !(fontSize > 0)) {
        return 0;
    }
    int total = 0;
    for (const FontLibrary::Piece& piece : fonts.Pieces(face, utf8)) {
        TTF_Font* font = fonts.FontOf(face, piece, REFERENCE_SIZE);
        int width = 0;
        if (font == nullptr ||
            TTF_SizeUTF8(font, std::string(piece.text).c_str(), &width, nullptr) != 0) {
            return static_cast<float>(utf8.size()) * fontSize * FALLBACK_ADVANCE;
        }
        total += width;
    }
    return static_cast<float>(total) * fontSize / REFERENCE_SIZE;
}

float TtfTextMeasurer::LineHeight(float fontSize, FontFace face) const {
    if (!(fontSize > 0)) {
        return 0;
    }
    TTF_Font* font = fonts.At(face, REFERENCE_SIZE);
    const int skip = font != nullptr ? TTF_FontLineSkip(font) : 0;
    return skip > 0
               ? std::min(static_cast<float>(skip) / REFERENCE_SIZE, MAX_LINE_SPACING) * fontSize
               : fontSize * FALLBACK_LINE;
}

} // namespace tavik
