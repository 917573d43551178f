#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Widget.h"

namespace tavik {

// A value from 0 to 1 shown by a foreground widget: a Filled sprite takes the value as its fill
// amount; any other widget is sized to that share of the bar's width (or height), so give it a
// pivot on the side it grows from.
class ProgressBar : public Widget {
public:
    enum class Direction { Horizontal, Vertical };

    explicit ProgressBar(std::string name = {}) : Widget(std::move(name)) {}

    float Value() const { return value; }
    // Clamped to 0..1; raises OnValueChanged when the value changes and `notify` is set.
    void SetValue(float newValue, bool notify = true);
    Event<float>& OnValueChanged() { return changedEvent; }

    void SetForeground(Widget* widget);
    Widget* Foreground() const { return foreground.Get(); }
    Direction GetDirection() const { return direction; }
    void SetDirection(Direction value);

private:
    void ShowValue();

    float value = 0;
    NodeRef<Widget> foreground;
    Direction direction = Direction::Horizontal;
    Event<float> changedEvent;
};

} // namespace tavik
