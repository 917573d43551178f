/*
 * Shared helpers that let tutorial steps hold back or free buttons, put a hand on a ring and show
 * overlay panels by name. The button helpers change three settings together, and IsNormal reads
 * the same three back. Null buttons and a null overlay are tolerated.
 */
#include "tutorial/FTUEStep.h"

#include "platform/engine/Button.h"
#include "presentation/VideoClipHandler.h"
#include "shell/MenuNames.h"
#include "tutorial/FTUEHand.h"
#include "tutorial/FTUEOverlayMenu.h"

namespace tavik {

namespace {

// Above every ring of the round, whatever its nesting.
constexpr int RING_HAND_DEPTH = 30;

} // namespace

void FTUEStep::DisableButton(Button* button, bool immediate) {
    if (button == nullptr) {
        return;
    }
    button->SetEnabled(false);
    button->SetState(ButtonState::Disabled, immediate);
    button->SetTouchZoneEnabled(false);
}

void FTUEStep::EnableButton(Button* button, bool immediate) {
    if (button == nullptr) {
        return;
    }
    button->SetEnabled(true);
    button->SetState(ButtonState::Normal, immediate);
    button->SetTouchZoneEnabled(true);
}

// Any state but Disabled passes, not just Normal; a null button gives false.
bool FTUEStep::IsNormal(const Button* button) {
    return button != nullptr && button->IsEnabled() && button->TouchZoneEnabled() &&
           button->State() != ButtonState::Disabled;
}

FTUEHand& FTUEStep::RingHand(Widget& ring) {
    // A hand already there is returned as it stands, so scale and position are set only at
    // creation.
    if (auto* hand = ring.FindChildOfType<FTUEHand>()) {
        return *hand;
    }
    auto& hand = ring.AddChild<FTUEHand>("TutorialHand");
    hand.SetPartsDepth(RING_HAND_DEPTH);
    // The same size on screen whatever the ring's own scale; the fingertip on the ring's lower
    // right, clear of its syllable.
    const Vec2 scale = ring.LossyScale();
    // A ring scale of 0.5 gives the hand 2, cancelling to 1; zero or below falls back to 1,
    // avoiding division by zero.
    hand.SetLocalScale(Vec2{scale.x > 0 ? 1 / scale.x : 1, scale.y > 0 ? 1 / scale.y : 1});
    hand.SetLocalPosition({ring.Width() * 0.22f, -ring.Height() * 0.22f});
    return hand;
}

void FTUEStep::DisplayPanel(const char* panelName) {
    if (ctx.overlay == nullptr) {
        return;
    }
    ParameterTable table;
    table[params::OVERLAY_NAME] = std::string(panelName);
    // The name goes in first, since the display call carries none.
    ctx.overlay->SetFTUEParams(table);
    ctx.overlay->DisplayCurrentOverlay();
}

void FTUEStep::PlayNeutralMood() {
    VideoClipHandler::PlayVideo(VideoClipHandler::Theme::NEUTRE);
}

} // namespace tavik
