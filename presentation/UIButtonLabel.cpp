/*
 * Listens to a button's state changes and turns them into a fade on the label's own object. The
 * fade is found or created on activation, and state changes before that have no effect.
 */
#include "presentation/UIButtonLabel.h"

#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/Widget.h"

namespace tavik {

UIButtonLabel::UIButtonLabel(Node& owner, Button& button) : Component(owner), button(button) {
    // Removing this key first keeps a single handler registered under it.
    button.OnStateChanged().Remove(this);
    button.OnStateChanged().Add(this, [this](ButtonState state) { StateChanged(state); });
}

UIButtonLabel::~UIButtonLabel() {
    // The handler captures this, so it must be removed before the label goes; the button may
    // already be gone.
    if (Button* live = button.Get()) {
        live->OnStateChanged().Remove(this);
    }
}

void UIButtonLabel::OnOwnerActivation(bool active) {
    if (!active || tweenAlpha != nullptr) {
        return;
    }
    tweenAlpha = Owner().GetComponent<AlphaTween>();
    if (tweenAlpha != nullptr) {
        return;
    }
    const auto* label = dynamic_cast<const Widget*>(&Owner());
    const float alpha = label != nullptr ? label->Alpha() : 1.0f;
    tweenAlpha = &Owner().AddComponent<AlphaTween>(DIMMED_ALPHA, alpha, FADE_SECONDS);
    // The text shows its own alpha now: the fade rests at that end until the button is disabled.
    tweenAlpha->Sample(1);
}

void UIButtonLabel::StateChanged(ButtonState state) {
    if (tweenAlpha == nullptr) {
        return;
    }
    // The created fade runs from dimmed to full, so disabling plays it backward. States other than
    // these two leave it alone.
    if (state == ButtonState::Disabled) {
        tweenAlpha->PlayReverse();
    } else if (state == ButtonState::Normal) {
        tweenAlpha->PlayForward();
    }
}

} // namespace tavik
