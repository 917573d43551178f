/*
 * Shows the mascot's face for a mood after a delay, using one tween for the fade and one for the
 * bob. PlayVideo always resets first, which drops a pending delay, then records the mood and
 * starts the routine that plays both tweens. ResetVideo returns the sprite to its rest position,
 * transparent and without a picture.
 */
#include "shell/MascotMood.h"

#include "platform/engine/AlphaTween.h"
#include "platform/engine/PositionTween.h"

namespace tavik {

namespace {
constexpr float BOB_HEIGHT = 14;
constexpr double BOB_SECONDS = 0.9;
constexpr double FADE_SECONDS = 0.25;
} // namespace

MascotMood::MascotMood(std::string name) : Sprite(std::move(name)) {
    SetSize(240, 240);
    SetAlpha(0);
    fade = &AddComponent<AlphaTween>(0.0f, 1.0f, FADE_SECONDS);
    bob = &AddComponent<PositionTween>(Vec2{}, Vec2{0, BOB_HEIGHT}, BOB_SECONDS);
    bob->SetStyle(TweenStyle::PingPong);
    bob->SetCurve(AnimationCurve::EaseInOut());
}

void MascotMood::Start() {
    // A mood requested before the first frame must survive; resetting here would cancel it.
    if (!playing) {
        ResetVideo();
    }
}

const char* MascotMood::SpriteFor(VideoClipHandler::Theme theme) {
    switch (theme) {
    case VideoClipHandler::Theme::JOYEUX:
        return "mascot_joyeux";
    case VideoClipHandler::Theme::NEUTRE:
        return "mascot_neutre";
    case VideoClipHandler::Theme::TRISTE:
        return "mascot_triste";
    }
    return "mascot_neutre";
}

// Both ends of the bob move with the rest position, keeping its height at 14.
void MascotMood::SetRestPosition(Vec2 position) {
    rest = position;
    bob->SetFrom(rest);
    bob->SetTo(rest + Vec2{0, BOB_HEIGHT});
    SetLocalPosition(rest);
}

void MascotMood::PlayVideo(VideoClipHandler::Theme theme) {
    ResetVideo();
    playing = theme;
    SetSpriteName(SpriteFor(theme));
    // On an inactive node the mood is recorded, but no fade is scheduled.
    if (ActiveInHierarchy()) {
        showing = StartRoutine(ShowAfterDelay());
    }
}

void MascotMood::ResetVideo() {
    showing.Reset();
    playing.reset();
    fade->SetEnabled(false);
    fade->ResetToBeginning();
    bob->SetEnabled(false);
    SetLocalPosition(rest);
    SetAlpha(0);
    SetSpriteName({});
}

Routine MascotMood::ShowAfterDelay() {
    co_await wait(START_DELAY);
    fade->ResetToBeginning();
    fade->PlayForward();
    bob->ResetToBeginning();
    bob->PlayForward();
}

} // namespace tavik
