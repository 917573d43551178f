/*
 * Shows a timed promotion and reports through a callback whether it was left after its countdown
 * ended. The constructor builds the widgets once and hides them; Play stores the callback and
 * starts the time, Update advances it and redraws the countdown and progress bar, and the close
 * button ends the clip. The stored callback doubles as the playing flag, so Play needs a non-empty
 * one. Reaching zero does not call back: only Close does.
 */
#include "shell/RewardedVideoClip.h"

#include "platform/engine/RotationTween.h"
#include "platform/engine/ScaleTween.h"
#include "services/GameTexts.h"
#include "services/TranslationManagerTerms.h"
#include "shell/GradientBackground.h"
#include "shell/ShellWidgets.h"

#include <algorithm>
#include <cmath>

namespace tavik {

using namespace shellstyle;

namespace {

constexpr float STAGE_HEIGHT = 1560;
constexpr float PROGRESS_WIDTH = 1080;
// The track is 16 high, so a centre 8 above the stage's lower edge sits flush with it: -780 + 8 =
// -772.
constexpr float PROGRESS_Y = -STAGE_HEIGHT / 2 + 8;
constexpr int DEPTH = 0;

} // namespace

RewardedVideoClip::RewardedVideoClip(std::string name) : Panel(std::move(name)) {
    // The backdrop comes first because it sets stage, to which the other two builders add widgets.
    BuildBackdrop();
    BuildPromotion();
    BuildBars();
    SetActive(false);
}

void RewardedVideoClip::BuildBackdrop() {
    // Black beyond the picture, as a video player letterboxes a clip.
    AddTapBlocker(*this, "Backdrop", Color::FromBytes(6, 10, 16), DEPTH);
    auto& sky = AddChild<GradientBackground>("Stage");
    sky.SetColors(Color::FromBytes(92, 170, 226), Color::FromBytes(28, 70, 122));
    sky.SetSize(1080, STAGE_HEIGHT);
    sky.SetFillsLetterbox(false);
    sky.SetDepth(DEPTH + 1);
    stage = &sky;
}

void RewardedVideoClip::BuildPromotion() {
    AddSprite(*stage, "Glow", "ring_glow", {860, 860}, {0, 230}, Color::White().WithAlpha(0.3f),
              DEPTH + 2);
    auto& sparkles = stage->AddChild<Widget>("Sparkles");
    sparkles.SetSize(720, 720);
    sparkles.SetLocalPosition({0, 230});
    for (int i = 0; i < 6; ++i) {
        // The stars stand 60 degrees apart on a circle of radius 330 round the mascot's centre;
        // star 1 lands at about (165, 286).
        const double angle = i * (2 * 3.14159265358979 / 6);
        AddSprite(
            sparkles, "Star" + std::to_string(i), "star", {70, 70},
            {static_cast<float>(330 * std::cos(angle)), static_cast<float>(330 * std::sin(angle))},
            Color::FromBytes(255, 227, 138), DEPTH + 3);
    }
    auto& turn = sparkles.AddComponent<RotationTween>();
    turn.SetFrom(0);
    turn.SetTo(-360);
    turn.SetDuration(8);
    turn.SetStyle(TweenStyle::Loop);
    turn.SetIgnoreTimeScale(true);
    turn.PlayForward();

    mascot = &AddSprite(*stage, "Mascot", "mascot_joyeux", {440, 440}, {0, 230}, Color::White(),
                        DEPTH + 4);
    auto& bounce = mascot->AddComponent<ScaleTween>();
    bounce.SetFrom({1, 1});
    bounce.SetTo({1.08f, 0.94f});
    bounce.SetDuration(0.45);
    bounce.SetStyle(TweenStyle::PingPong);
    bounce.SetCurve(AnimationCurve::EaseInOut());
    bounce.SetIgnoreTimeScale(true);
    bounce.PlayForward();

    AddTermLabel(*stage, "Brand", terms::ADS_CLIP_BRAND, "TAVIK", 170, Color::White(), {900, 200},
                 {0, -210}, DEPTH + 4);
    auto& slogan = AddTermLabel(*stage, "Slogan", terms::ADS_CLIP_SLOGAN,
                                "Un mot par jour, et la tête reste en forme !", 54, Color::White(),
                                {900, 150}, {0, -360}, DEPTH + 4);
    slogan.SetFace(TEXT_FACE);
}

void RewardedVideoClip::BuildBars() {
    AddTermLabel(*this, "Title", terms::ADS_CLIP_TITLE, "VIDÉO SPONSORISÉE", 40,
                 Color::White().WithAlpha(0.85f), {600, 70}, {-200, 880}, DEPTH + 5);
    closeButton = &AddRoundedButton(*this, "CloseButton", "", Color::FromBytes(20, 30, 44),
                                    {124, 124}, {440, 870}, DEPTH + 5);
    AddSprite(*closeButton, "Cross", "cross", {56, 56}, {}, Color::White(), DEPTH + 6);
    closeButton->OnPress().Add(this, [this] { Close(); });

    auto& pill = AddSprite(*stage, "CountdownPill", "card", {640, 110}, {0, -560},
                           Color::FromBytes(14, 36, 60).WithAlpha(0.85f), DEPTH + 5);
    pill.SetType(SpriteType::Sliced);
    countdown = &AddLabel(pill, "Countdown", "", 50, Color::White(), {580, 80}, {0, 2}, DEPTH + 6);
    closeHint = &AddTermLabel(*stage, "CloseHint", terms::ADS_CLIP_CLOSE_HINT,
                              "Fermer avant la fin : pas de récompense", 36,
                              Color::White().WithAlpha(0.8f), {900, 60}, {0, -660}, DEPTH + 5);
    closeHint->SetFace(TEXT_FACE);

    AddSprite(*stage, "ProgressTrack", {}, {PROGRESS_WIDTH, 16}, {0, PROGRESS_Y},
              Color::White().WithAlpha(0.25f), DEPTH + 5);
    auto& fill = AddSprite(*stage, "ProgressFill", {}, {0, 16}, {-PROGRESS_WIDTH / 2, PROGRESS_Y},
                           Color::FromBytes(255, 200, 60), DEPTH + 6);
    // With its pivot on the left edge, the bar grows rightward from x = -540 as ShowRemaining
    // widens it.
    fill.SetPivot({0, 0.5f});
    progressFill = &fill;
}

void RewardedVideoClip::Play(double seconds, std::function<void(bool)> done) {
    onDone = std::move(done);
    // A negative length counts as zero: the clip opens already finished, and closing it reports
    // true.
    duration = std::max(0.0, seconds);
    remaining = duration;
    elapsed = 0;
    // An earlier run may have hidden the hint. This must precede ShowRemaining, which hides it
    // again for a zero length.
    closeHint->SetActive(true);
    SetActive(true);
    ShowRemaining();
}

void RewardedVideoClip::Update(const FrameTime& time) {
    // Once the time is up nothing is redrawn; the finished state stays until Close.
    if (!Playing() || remaining <= 0) {
        return;
    }
    elapsed += time.realDeltaTime;
    remaining = std::max(0.0, duration - elapsed);
    ShowRemaining();
}

void RewardedVideoClip::ShowRemaining() {
    // A zero length counts as complete, which avoids dividing by zero. With a duration of 30 and
    // 7.5 left, share is 0.75 and the bar 810 wide.
    const float share = duration > 0 ? static_cast<float>(1 - remaining / duration) : 1.0f;
    progressFill->SetSize(PROGRESS_WIDTH * share, progressFill->Height());
    if (remaining > 0) {
        // Rounding up shows 8 for 7.5 seconds left and keeps 1 on screen until the time runs out.
        const int seconds = static_cast<int>(std::ceil(remaining));
        countdown->SetText(
            GameTexts::Text(terms::ADS_CLIP_COUNTDOWN, {{"SECONDS", std::to_string(seconds)}}));
    } else {
        countdown->SetText(GameTexts::Text(terms::ADS_CLIP_DONE));
        closeHint->SetActive(false);
    }
}

void RewardedVideoClip::Close() {
    if (!Playing()) {
        return;
    }
    const bool watched = remaining <= 0;
    // The callback is taken out and the clip hidden before the call, so a callback that starts
    // Play again keeps its new callback and stays visible. The explicit null is needed because a
    // moved-from function's state is unspecified.
    auto done = std::move(onDone);
    onDone = nullptr;
    SetActive(false);
    done(watched);
}

} // namespace tavik
