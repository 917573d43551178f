/*
 * Animates a widget's height by reading and setting it on the owner; on a node that is not a
 * widget, reads give 0 and writes do nothing.
 */
#include "platform/engine/HeightTween.h"

#include "platform/engine/Widget.h"

namespace tavik {

float HeightTween::Current() const {
    const auto* widget = dynamic_cast<const Widget*>(&Owner());
    return widget != nullptr ? widget->Height() : 0.0f;
}

void HeightTween::Write(const float& value) {
    if (auto* widget = dynamic_cast<Widget*>(&Owner())) {
        widget->SetHeight(value);
    }
}

} // namespace tavik
