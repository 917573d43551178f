#pragma once

#include "platform/engine/TextMeasurer.h"

namespace tavik {

// Every character (code point) is `advance` × font size wide and a line is `lineHeight` × font
// size high: deterministic sizes for tests and headless runs.
class FixedTextMeasurer final : public TextMeasurer {
public:
    explicit FixedTextMeasurer(float advance = 0.5f, float lineHeight = 1.2f)
        : advance(advance), lineHeight(lineHeight) {}

    float Width(std::string_view utf8, float fontSize) const override;
    float LineHeight(float fontSize) const override { return lineHeight * fontSize; }

private:
    float advance;
    float lineHeight;
};

} // namespace tavik
