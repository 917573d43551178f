#include "shell/GradientBackground.h"

#include "platform/engine/DrawContext.h"

namespace tavik {

void GradientBackground::Draw(DrawContext& context) const {
    const Rect area = LocalRect();
    const float band = area.height / BANDS;
    const Color tint = context.Tint();
    for (int i = 0; i < BANDS; ++i) {
        const float t = (i + 0.5f) / BANDS;
        // Band 0 is at the bottom (y up); the slight overlap hides seams between bands.
        const Rect slice{area.x, area.y + band * static_cast<float>(i), area.width, band + 1};
        context.AddRect(slice, Color::Lerp(bottom, top, t) * tint);
    }
}

} // namespace tavik
