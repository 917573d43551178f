/*
 * Connects a tween to its owning widget's alpha, reading 1 and writing nothing when the owner is
 * no widget.
 */
#include "platform/engine/AlphaTween.h"

#include "platform/engine/Widget.h"

namespace tavik {

float AlphaTween::Current() const {
    const auto* widget = dynamic_cast<const Widget*>(&Owner());
    return widget != nullptr ? widget->Alpha() : 1.0f;
}

void AlphaTween::Write(const float& value) {
    if (auto* widget = dynamic_cast<Widget*>(&Owner())) {
        widget->SetAlpha(value);
    }
}

std::optional<Rect> AlphaTween::LoopReach(const Rect& covered) const {
    // Fading moves nothing, so only the owner's own transform is applied.
    return Owner().LocalTransform().ApplyToRect(covered);
}

} // namespace tavik
