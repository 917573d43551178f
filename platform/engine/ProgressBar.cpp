/*
 * Keeps a fraction and pushes it into the foreground widget. Each setter stores its own field
 * first and then runs ShowValue, which reads them all, so the setters may be called in any order.
 */
#include "platform/engine/ProgressBar.h"

#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"

#include <algorithm>
#include <cmath>

namespace tavik {

void ProgressBar::SetValue(float newValue, bool notify) {
    // NaN is tested apart: clamp would let it through, and as NaN differs even from itself, every
    // later call would count as a change.
    const float clamped = std::isnan(newValue) ? 0.0f : std::clamp(newValue, 0.0f, 1.0f);
    const bool changed = clamped != value;
    value = clamped;
    // Shown before the event, so listeners find the widget already updated.
    ShowValue();
    if (changed && notify) {
        Scene::ScopedWalk walk(GetScene());
        changedEvent.Invoke(value);
    }
}

void ProgressBar::SetForeground(Widget* widget) {
    foreground = widget;
    ShowValue();
}

void ProgressBar::SetDirection(Direction newDirection) {
    direction = newDirection;
    ShowValue();
}

void ProgressBar::ShowValue() {
    Widget* bar = foreground.Get();
    if (bar == nullptr) {
        return;
    }
    if (auto* sprite = dynamic_cast<Sprite*>(bar); sprite && sprite->Type() == SpriteType::Filled) {
        sprite->SetFillAmount(value);
        sprite->SetFillDirection(direction == Direction::Horizontal ? FillDirection::Horizontal
                                                                    : FillDirection::Vertical);
    } else if (direction == Direction::Horizontal) {
        bar->SetWidth(Width() * value);
    } else {
        bar->SetHeight(Height() * value);
    }
}

} // namespace tavik
