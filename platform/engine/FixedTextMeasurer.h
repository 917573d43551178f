#pragma once

#include "platform/engine/TextMeasurer.h"

namespace tavik {

// Every character (code point) is `advance` × font size wide and a line is `lineHeight` × font
// size high, in every face: deterministic sizes for tests.
class FixedTextMeasurer final : public TextMeasurer {
public:
    explicit FixedTextMeasurer(float advance = 0.5f, float lineHeight = 1.2f)
        : advance(advance), lineHeight(lineHeight) {}

    float Width(std::string_view utf8, float fontSize, FontFace face) const override;
    float LineHeight(float fontSize, FontFace) const override { return lineHeight * fontSize; }

private:
    float advance;
    float lineHeight;
};

} // namespace tavik
