#pragma once

#include "platform/engine/Widget.h"

namespace tavik {

// A soft vertical gradient over the widget's rectangle, from the top colour to the bottom one,
// drawn as thin overlapping bands (times the widget's colour and alpha).
class GradientBackground : public Widget {
public:
    static constexpr int BANDS = 96;

    // Runs on into the letterbox bars, so a screen's sky fills the whole window.
    explicit GradientBackground(std::string name = {}) : Widget(std::move(name)) {
        SetFillsLetterbox(true);
    }

    void SetColors(Color topColor, Color bottomColor) {
        top = topColor;
        bottom = bottomColor;
        InvalidateDrawing(DrawChange::Look);
    }
    Color TopColor() const { return top; }
    Color BottomColor() const { return bottom; }

    void Draw(DrawContext& context) const override;

private:
    Color top = Color::White();
    Color bottom = Color::White();
};

} // namespace tavik
