/*
 * Turns pointer notifications and the enabled flag into one of four states, and the state into a
 * colour and an event. RefreshState derives the state and calls SetState, which recolours the
 * target at once or starts a fade that OnLayout steps frame by frame. Presses travel separately,
 * from PointerUp to Press.
 */
#include "platform/engine/Button.h"

#include "platform/engine/Scene.h"

#include <algorithm>

namespace tavik {

void Button::SetEnabled(bool value) {
    if (enabled == value) {
        return;
    }
    enabled = value;
    if (!enabled) {
        // A press in progress is dropped, so enabling the button again does not show it as
        // pressed.
        pointerDown = false;
    }
    RefreshState();
}

void Button::SetNormalColor(Color color) {
    colors[0] = color;
    if (state == ButtonState::Normal) {
        // Repaints only: the state is unchanged, so no state event is raised.
        SetState(state, true);
    }
}

void Button::SetDisabledColor(Color color) {
    colors[3] = color;
    if (state == ButtonState::Disabled) {
        SetState(state, true);
    }
}

void Button::SetColorTarget(Widget* target) {
    ownColorTarget = false;
    colorTarget = target;
}

Widget* Button::ColorTarget() const {
    // The flag keeps the default target, this button, apart from a target explicitly set to none.
    return ownColorTarget ? const_cast<Button*>(this) : colorTarget.Get();
}

void Button::SetTouchZone(Rect local) {
    touchZone = local;
    InvalidateDrawing(DrawChange::Look);
}

void Button::ResetTouchZone() {
    touchZone.reset();
    InvalidateDrawing(DrawChange::Look);
}

std::optional<Rect> Button::LocalCoverage() const {
    return Rect::Union(LocalRect(), TouchZone());
}

bool Button::TouchZoneContains(Vec2 world) const {
    const Affine2D transform = WorldTransform();
    // A collapsed transform would invert to the identity and test the point in the wrong space.
    return transform.IsInvertible() && TouchZone().Contains(transform.Inverse().Apply(world));
}

void Button::Press() {
    if (TakesTaps()) {
        // A handler may destroy this button: that waits until the handlers are done.
        Scene::ScopedWalk walk(GetScene());
        pressEvent.Invoke();
    }
}

void Button::PointerEnter() {
    pointerOver = true;
    RefreshState();
}

void Button::PointerExit() {
    pointerOver = false;
    RefreshState();
}

void Button::PointerDown() {
    pointerDown = true;
    // The pressed state needs both flags, so a touch shows it even with no PointerEnter before it.
    pointerOver = true;
    RefreshState();
}

void Button::PointerUp(bool released) {
    pointerDown = false;
    // State handlers run before the press, and Press then checks again whether the button still
    // takes taps.
    RefreshState();
    if (released) {
        Press();
    }
}

void Button::RefreshState() {
    ButtonState next = ButtonState::Normal;
    if (!enabled) {
        next = ButtonState::Disabled;
    } else if (pointerDown && pointerOver) {
        next = ButtonState::Pressed;
    } else if (pointerOver) {
        next = ButtonState::Hover;
    }
    if (next != state) {
        SetState(next, false);
    }
}

void Button::SetState(ButtonState newState, bool immediate) {
    const bool changed = newState != state;
    state = newState;
    if (Widget* target = ColorTarget()) {
        if (immediate || transitionDuration <= 0 || !ActiveInHierarchy()) {
            target->SetColor(StateColor(state));
            SetTransitioning(false);
        } else {
            // Starting from the colour now shown lets a fade that interrupts another continue
            // without a jump.
            transitionFrom = target->GetColor();
            transitionElapsed = 0;
            SetTransitioning(true);
        }
    }
    if (changed) {
        Scene::ScopedWalk walk(GetScene());
        stateEvent.Invoke(state);
    }
}

void Button::OnActivation(bool active) {
    Sprite::OnActivation(active);
    if (!active) {
        // A hidden button forgets the pointer; it comes back in its resting state.
        pointerOver = false;
        pointerDown = false;
        const ButtonState resting = enabled ? ButtonState::Normal : ButtonState::Disabled;
        if (state != resting) {
            SetState(resting, true);
        }
    }
}

void Button::SetTransitioning(bool value) {
    transitioning = value;
    if (value) {
        RequestLayout();
    } else {
        SettleLayout();
    }
}

void Button::OnLayout() {
    if (!transitioning) {
        SettleLayout();
        return;
    }
    Widget* target = ColorTarget();
    if (target == nullptr || GetScene() == nullptr) {
        SetTransitioning(false);
        return;
    }
    transitionElapsed += GetScene()->Time().realDeltaTime;
    // Capped at 1 so that a long frame cannot overshoot; 0.05 s into a 0.2 s fade gives 0.25.
    const double t = std::min(1.0, transitionElapsed / transitionDuration);
    target->SetColor(Color::Lerp(transitionFrom, StateColor(state), static_cast<float>(t)));
    if (t >= 1.0) {
        SetTransitioning(false);
    }
}

} // namespace tavik
