#include "shell/GradientBackground.h"

#include "platform/engine/DrawContext.h"

namespace tavik {

void GradientBackground::Draw(DrawContext& context) const {
    const Rect area = LocalRect();
    const float band = area.height / BANDS;
    const Color tint = context.Tint();
    for (int i = 0; i < BANDS; ++i) {
        const float t = (i + 0.5f) / BANDS;
        // Band 0 is at the bottom (y up); the slight overlap hides seams between bands, and
        // stops at the top edge, so a backdrop put away just under the screen leaves no line.
        const float overlap = i + 1 < BANDS ? 1.0f : 0.0f;
        const Rect slice{area.x, area.y + band * static_cast<float>(i), area.width, band + overlap};
        context.AddRect(slice, Color::Lerp(bottom, top, t) * tint);
    }
}

} // namespace tavik
