#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Sprite.h"

#include <optional>

namespace tavik {

enum class ButtonState { Normal, Hover, Pressed, Disabled };

// A sprite that takes taps. Its touch zone (its rectangle, or one set apart) is hit-tested in
// drawing order, topmost first; a tap released on it raises the press handlers. While it is
// pressed, hovered or disabled, the colour target (the button itself unless set otherwise) moves
// to that state's colour over the transition time, in real time.
class Button : public Sprite {
public:
    explicit Button(std::string name = {}) : Sprite(std::move(name)) {}

    // The press handlers: raised when a tap ends on the enabled button.
    Event<>& OnPress() { return pressEvent; }
    // Raised with the new state whenever the state changes.
    Event<ButtonState>& OnStateChanged() { return stateEvent; }

    // A disabled button shows the disabled colour and lets taps through to what lies below.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    ButtonState State() const { return state; }
    // Shows a state; `immediate` skips the colour transition. Button variants override it.
    virtual void SetState(ButtonState newState, bool immediate);

    Color NormalColor() const { return colors[0]; }
    Color HoverColor() const { return colors[1]; }
    Color PressedColor() const { return colors[2]; }
    Color DisabledColor() const { return colors[3]; }
    void SetNormalColor(Color color);
    void SetHoverColor(Color color) { colors[1] = color; }
    void SetPressedColor(Color color) { colors[2] = color; }
    void SetDisabledColor(Color color);
    Color StateColor(ButtonState forState) const { return colors[static_cast<int>(forState)]; }

    // The widget whose colour follows the state: this button by default; nullptr for none.
    void SetColorTarget(Widget* target);
    Widget* ColorTarget() const;
    double TransitionDuration() const { return transitionDuration; }
    void SetTransitionDuration(double seconds) { transitionDuration = seconds; }
    // Still fading from one state's colour to the next.
    bool InTransition() const { return transitioning; }

    // Touch zone switched off: the button neither takes nor blocks taps.
    bool TouchZoneEnabled() const { return touchZoneEnabled; }
    void SetTouchZoneEnabled(bool value) { touchZoneEnabled = value; }
    // The zone in the button's own space: its rectangle unless set apart.
    Rect TouchZone() const { return touchZone.value_or(LocalRect()); }
    void SetTouchZone(Rect local);
    void ResetTouchZone();
    bool TouchZoneContains(Vec2 world) const;
    // True when taps can reach it: active, enabled and with its touch zone on.
    bool TakesTaps() const { return ActiveInHierarchy() && enabled && touchZoneEnabled; }

    // Its rectangle and its touch zone.
    std::optional<Rect> LocalCoverage() const override;

    // Raises the press handlers as a tap would (when it takes taps).
    void Press();

    // Pointer notifications from the scene's touch input.
    void PointerEnter();
    void PointerExit();
    void PointerDown();
    void PointerUp(bool released);

protected:
    void OnActivation(bool active) override;
    void OnLayout() override;

private:
    void RefreshState();
    // The fade steps in the frame's layout while it lasts.
    void SetTransitioning(bool value);

    Event<> pressEvent;
    Event<ButtonState> stateEvent;
    bool enabled = true;
    bool touchZoneEnabled = true;
    bool pointerOver = false;
    bool pointerDown = false;
    ButtonState state = ButtonState::Normal;
    std::array<Color, 4> colors{Color::White(), Color::White(), Color{0.75f, 0.75f, 0.75f, 1},
                                Color{0.5f, 0.5f, 0.5f, 1}};
    std::optional<Rect> touchZone;
    bool ownColorTarget = true;
    NodeRef<Widget> colorTarget;
    double transitionDuration = 0.2;
    double transitionElapsed = 0;
    Color transitionFrom;
    bool transitioning = false;
};

} // namespace tavik
