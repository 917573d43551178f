#include "platform/engine/FixedTextMeasurer.h"

#include "platform/Text.h"

namespace tavik {

float FixedTextMeasurer::Width(std::string_view utf8, float fontSize, FontFace) const {
    // An invalid byte counts as one character (the renderer shows a replacement for it).
    return static_cast<float>(text::Length(utf8)) * advance * fontSize;
}

} // namespace tavik
