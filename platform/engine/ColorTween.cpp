/*
 * Connects the colour tween to its owner through a cast to Widget: other nodes read as white and
 * ignore writes.
 */
#include "platform/engine/ColorTween.h"

#include "platform/engine/Widget.h"

namespace tavik {

Color ColorTween::Current() const {
    const auto* widget = dynamic_cast<const Widget*>(&Owner());
    return widget != nullptr ? widget->GetColor() : Color::White();
}

void ColorTween::Write(const Color& value) {
    if (auto* widget = dynamic_cast<Widget*>(&Owner())) {
        widget->SetColor(value);
    }
}

// A colour change moves nothing, so the covered area only passes through the owner's local
// transform.
std::optional<Rect> ColorTween::LoopReach(const Rect& covered) const {
    return Owner().LocalTransform().ApplyToRect(covered);
}

} // namespace tavik
