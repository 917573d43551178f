#pragma once

#include "platform/engine/TextMeasurer.h"
#include "platform/sdl/FontLibrary.h"

namespace tavik {

// Measures text with the font the renderer draws with. Widths are taken at one reference size and
// scaled, so layout is the same whatever the window's size, headless and in the window, and a
// label shrinking its text to fit does not open the font at every size it tries.
class TtfTextMeasurer final : public TextMeasurer {
public:
    explicit TtfTextMeasurer(FontLibrary& fonts) : fonts(fonts) {}

    float Width(std::string_view utf8, float fontSize, FontFace face) const override;
    float LineHeight(float fontSize, FontFace face) const override;

private:
    FontLibrary& fonts;
};

} // namespace tavik
