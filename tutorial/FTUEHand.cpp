#include "tutorial/FTUEHand.h"

#include "platform/engine/AlphaTween.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/ScaleTween.h"
#include "platform/engine/Sprite.h"

namespace tavik {

namespace {

constexpr float HAND_SIZE = 200;
constexpr float HALO_SIZE = 190;
// The fingertip in the hand picture, so that the tip, not the middle, rests on the spot.
constexpr Vec2 FINGERTIP_PIVOT{0.41f, 0.9f};
// Where the hand lifts to between two taps.
constexpr Vec2 LIFTED{26, -34};
constexpr Vec2 HALO_CLOSED{0.25f, 0.25f};
constexpr Vec2 HALO_OPEN{1, 1};
// Where on the layer a spot counts as near its bottom.
constexpr float LOW_SHARE = 0.22f;

} // namespace

FTUEHand::FTUEHand(std::string name) : Widget(std::move(name)) {
    SetSize(HAND_SIZE, HAND_SIZE);
    body = &AddChild<Widget>("Body");
    body->SetSize(HAND_SIZE, HAND_SIZE);
    body->SetAlpha(0);

    halo = &body->AddChild<Sprite>("Halo");
    halo->SetSpriteName("ring_glow");
    halo->SetSize(HALO_SIZE, HALO_SIZE);
    halo->SetColor(Color{1, 0.93f, 0.6f, 0.85f});
    halo->SetLocalScale(HALO_CLOSED);

    tap = &body->AddChild<Widget>("Tap");
    tap->SetSize(HAND_SIZE, HAND_SIZE);
    hand = &tap->AddChild<Sprite>("Hand");
    hand->SetSpriteName("tuto_hand");
    hand->SetSize(HAND_SIZE, HAND_SIZE);
    hand->SetPivot(FINGERTIP_PIVOT);

    Step1AnimOpen = &body->AddComponent<AlphaTween>(0.0f, 1.0f, OPEN_SECONDS * 0.7);
    Step1AnimClose = &body->AddComponent<AlphaTween>(1.0f, 0.0f, OPEN_SECONDS * 0.7);
    Step2AnimOpen = &halo->AddComponent<ScaleTween>(HALO_CLOSED, HALO_OPEN, OPEN_SECONDS);
    Step2AnimOpen->SetCurve(AnimationCurve::EaseInOut());
    Step2AnimClose = &halo->AddComponent<ScaleTween>(HALO_OPEN, HALO_CLOSED, OPEN_SECONDS);
    Step3Anim = &tap->AddComponent<PositionTween>(Vec2{}, LIFTED, TAP_SECONDS);
    Step3Anim->SetStyle(TweenStyle::PingPong);
    Step3Anim->SetCurve(AnimationCurve::EaseInOut());
    SetPartsDepth(0);
}

void FTUEHand::SetPartsDepth(int depth) {
    SetDepth(depth);
    body->SetDepth(depth);
    halo->SetDepth(depth);
    tap->SetDepth(depth + 1);
    hand->SetDepth(depth + 1);
}

void FTUEHand::Follow(Widget* widget, Vec2 shift) {
    target = widget;
    offset = shift;
}

void FTUEHand::LateUpdate(const FrameTime& /*time*/) {
    Widget* followed = target.Get();
    if (followed == nullptr) {
        return;
    }
    const Vec2 spot = followed->WorldBounds().Center() + offset;
    SetWorldPosition(spot);
    // Near the bottom of the layer the hand would hang off the screen: it comes from above
    // instead, turned half a turn.
    const auto* layer = dynamic_cast<const Widget*>(Parent());
    if (layer == nullptr) {
        return;
    }
    const Rect bounds = layer->WorldBounds();
    const bool low = spot.y < bounds.y + bounds.height * LOW_SHARE;
    body->SetLocalScale(low ? Vec2{-1, -1} : Vec2{1, 1});
}

void FTUEHand::ActivateHand() {
    if (!ActiveInHierarchy()) {
        return;
    }
    Activated = true;
    DisableRoutine.Stop();
    ActivateRoutine.Stop();
    ActivateRoutine = StartRoutine(Activate());
}

void FTUEHand::DisableHand() {
    if (!ActiveInHierarchy()) {
        return;
    }
    Activated = false;
    ActivateRoutine.Stop();
    DisableRoutine.Stop();
    DisableRoutine = StartRoutine(Disable());
}

Routine FTUEHand::Activate() {
    // The closing tweens are rewound first: rewinding writes their start values, which the
    // opening tweens then replace.
    for (Tween* closing : {Step1AnimClose, Step2AnimClose}) {
        closing->SetEnabled(false);
        closing->ResetToBeginning();
    }
    for (Tween* opening : {Step1AnimOpen, Step2AnimOpen}) {
        opening->ResetToBeginning();
        opening->PlayForward();
    }
    Step3Anim->SetEnabled(false);
    Step3Anim->ResetToBeginning();
    tap->SetLocalPosition({});
    co_await wait(Step2AnimOpen->Duration());
    Step3Anim->PlayForward();
}

Routine FTUEHand::Disable() {
    Step3Anim->SetEnabled(false);
    co_await next_frame();
    if (body->Alpha() <= 0) {
        // Never opened: closing would flash it in at full strength first.
        co_return;
    }
    for (Tween* opening : {Step1AnimOpen, Step2AnimOpen}) {
        opening->SetEnabled(false);
    }
    Step1AnimClose->PlayForward();
    Step2AnimClose->PlayForward();
}

} // namespace tavik
