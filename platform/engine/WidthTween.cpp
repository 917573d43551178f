/*
 * Reads and writes the width of the owner when that is a Widget; otherwise Current gives 0 and
 * Write does nothing.
 */
#include "platform/engine/WidthTween.h"

#include "platform/engine/Widget.h"

namespace tavik {

float WidthTween::Current() const {
    const auto* widget = dynamic_cast<const Widget*>(&Owner());
    return widget != nullptr ? widget->Width() : 0.0f;
}

void WidthTween::Write(const float& value) {
    if (auto* widget = dynamic_cast<Widget*>(&Owner())) {
        widget->SetWidth(value);
    }
}

} // namespace tavik
