/*
 * Plays the clue banner as a timed sequence: the icon pops, the background widens from the icon's
 * width to fit the text, then the text fades in. The constructor builds the widgets and their
 * tweens and ends in the reset state. StartAnimation runs Play as a routine, and isPlayed turns
 * later calls away until ResetAnimation clears it. The tweens' lengths and the waits in Play go
 * together, so a change to one needs the same change in the other.
 */
#include "round/HintAnimationHandler.h"

#include "platform/engine/AlphaTween.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScaleTween.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/WidthTween.h"
#include "presentation/FXManager.h"
#include "shell/ShellWidgets.h"

#include <algorithm>

namespace tavik {

namespace {

constexpr float BANNER_HEIGHT = 150;
constexpr float ICON_SIZE = 130;
// Wide enough for two lines of a clue, narrow enough for the banner, whose icon stands two
// columns and half an icon in from the left, to end by the question card's right edge.
constexpr float MAX_TEXT_WIDTH = 510;
constexpr float TEXT_END_MARGIN = 28;

} // namespace

HintAnimationHandler::HintAnimationHandler(std::string name) : Widget(std::move(name)) {
    using namespace shellstyle;
    SetSize(ICON_SIZE, BANNER_HEIGHT);
    background = &AddSprite(*this, "Background", "card", {ICON_SIZE, BANNER_HEIGHT}, {},
                            Color::FromBytes(255, 246, 214), 20);
    background->SetType(SpriteType::Sliced);
    // The pivot on the left edge keeps that edge at -65 while the width grows, so the banner
    // widens to the right only.
    background->SetPivot({0, 0.5f});
    background->SetLocalPosition({-ICON_SIZE / 2, 0});
    backgroundTween = &background->AddComponent<WidthTween>(ICON_SIZE, ICON_SIZE, 0.35);
    backgroundTween->SetCurve(AnimationCurve::EaseOut());

    icon = &AddSprite(*this, "Icon", "BonusClue", {ICON_SIZE, ICON_SIZE}, {-ICON_SIZE / 2, 0},
                      Color::White(), 22);
    iconTween = &icon->AddComponent<ScaleTween>(Vec2{0.6f, 0.6f}, Vec2{1, 1}, 0.36);
    iconTween->SetCurve(AnimationCurve::EaseOut());

    hintLabel =
        &AddLabel(*this, "Label", "", 40, INK, {MAX_TEXT_WIDTH, BANNER_HEIGHT - 30}, {}, 21);
    hintLabel->SetFace(TEXT_FACE);
    hintLabel->SetPivot({0, 0.5f});
    hintLabel->SetAlignment(TextAlignment::Left);
    hintLabel->SetOverflow(LabelOverflow::ShrinkContent);
    labelTween = &hintLabel->AddComponent<AlphaTween>(0.0f, 1.0f, 0.3);
    // Must come last, since it uses each of the widgets and tweens created above.
    ResetAnimation();
}

void HintAnimationHandler::ResetAnimation() {
    // Comes first: a Play still waiting between two steps would otherwise go on and show the
    // background again after it was hidden.
    StopAllRoutines();
    hintLabel->SetText("");
    iconTween->SetEnabled(false);
    iconTween->ResetToBeginning();
    backgroundTween->SetEnabled(false);
    backgroundTween->ResetToBeginning();
    background->SetActive(false);
    icon->SetActive(false);
    labelTween->SetEnabled(false);
    // Back to alpha 0, which lets Play set and measure the text early without it being seen.
    labelTween->ResetToBeginning();
    isPlayed = false;
}

void HintAnimationHandler::StartAnimation(const std::string& hintText) {
    if (isPlayed) {
        return;
    }
    StartRoutine(Play(hintText));
}

// Takes the text by value because the routine lives on after StartAnimation has returned and its
// reference may be gone.
Routine HintAnimationHandler::Play(std::string hintText) {
    isPlayed = true;
    icon->SetActive(true);
    FXManager::LaunchFXStatic("PFX_Lucioles_circle_SHOT01", *icon, FXManager::Side::CENTER, true,
                              FXManager::RenderQueueMode::InFront, icon);
    hintLabel->SetText(hintText);
    // The text begins after the icon and ends a margin before the background's end.
    hintLabel->SetLocalPosition({-ICON_SIZE / 2 + static_cast<float>(offset) - TEXT_END_MARGIN, 0});
    // Measured only after SetText, as the width depends on the text. For a printed width of 300
    // the background becomes 411 wide, from -65 to 346; the text runs from 18 to 318, leaving the
    // margin of 28.
    const float textWidth = std::min(hintLabel->PrintedSize().x, MAX_TEXT_WIDTH);
    backgroundTween->SetTo(static_cast<float>(offset) + textWidth);
    iconTween->PlayForward();
    // The length of the icon's tween: the background appears once the pop is over. The next wait
    // matches the width tween in the same way.
    co_await wait(0.36);
    background->SetActive(true);
    backgroundTween->PlayForward();
    co_await wait(0.35);
    labelTween->PlayForward();
}

} // namespace tavik
