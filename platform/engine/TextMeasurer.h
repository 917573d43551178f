#pragma once

#include "platform/engine/FontFace.h"

#include <string_view>

namespace tavik {

// Measures text as the renderer will draw it. The SDL backend measures with its font; headless
// runs and tests use FixedTextMeasurer.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width of one line of UTF-8 text at the font size in the face, in UI units.
    virtual float Width(std::string_view utf8, float fontSize, FontFace face) const = 0;
    // Height of one line (from one line's top to the next) at the font size in the face.
    virtual float LineHeight(float fontSize, FontFace face) const = 0;
};

} // namespace tavik
