/*
 * Builds the round gauge's widget tree and hands the manager pointers to the parts it drives
 * later: the value label, the bar, its background, the fill's alpha tween and the parent of the
 * ticks. Positions are anchors on the gauge's edges and centre line, so the tree follows the
 * gauge's size. The frame is made before the bar, which is anchored inside it, and the background
 * and fill then take the bar's rectangle. No tick is made here; the manager receives MakeTick as a
 * template instead. Build adds new children on every call, so it is meant to run once per gauge.
 */
#include "round/GaugeLayout.h"

#include "platform/engine/AlphaTween.h"
#include "platform/engine/HeightTween.h"
#include "platform/engine/Label.h"
#include "platform/engine/ProgressBar.h"
#include "platform/engine/ScaleTween.h"
#include "platform/engine/Sprite.h"
#include "round/GamePlayRewardsManager.h"
#include "shell/ShellWidgets.h"

namespace tavik {

namespace {

constexpr float VALUE_HEIGHT = 64;
constexpr float VALUE_GAP = 36;
constexpr float FRAME_MARGIN = 8;
constexpr float TICK_MARK_WIDTH = 26;

// Makes one reward tick, to the right of the bar's centre line. The icon's left edge stands at
// TICK_X, 46, which is 17 clear of the bar's half width of 29 and 9 clear of the frame's edge at
// 37.
Widget& MakeTick(Widget& parent) {
    using namespace shellstyle;
    auto& tick = parent.AddChild<Widget>("Tick");
    tick.SetSize(GamePlayRewardsManager::TICK_ICON_HEIGHT, 4);
    tick.SetLocalPosition({GaugeLayout::TICK_X, 0});
    // The icon first: the gauge dresses the first child.
    auto& icon = AddSprite(tick, "Icon", "heart",
                           {GamePlayRewardsManager::TICK_ICON_HEIGHT * 120 / 110,
                            GamePlayRewardsManager::TICK_ICON_HEIGHT},
                           {}, Color::White(), 14);
    // Growing to the right, away from the bar.
    icon.SetPivot({0, 0.5f});
    icon.SetKeepAspect(KeepAspect::BasedOnHeight);
    auto& grow = icon.AddComponent<ScaleTween>(Vec2{0.7f, 0.7f}, Vec2{1.5f, 1.5f}, 0.7);
    grow.SetCurve(AnimationCurve::EaseOut());
    // Equals the tween's starting scale, so the icon does not jump in size when the growth begins.
    icon.SetLocalScale(0.7f);
    // Both ends are the icon's present height, so the tween changes nothing until it is given
    // other ends.
    icon.AddComponent<HeightTween>(icon.Height(), icon.Height(), 0.3);
    // The mark across the bar at the step's level.
    AddSprite(tick, "Mark", "", {TICK_MARK_WIDTH, 6}, {-GaugeLayout::TICK_X, 0},
              Color::White().WithAlpha(0.9f), 13);
    return tick;
}

} // namespace

void GaugeLayout::Build(GamePlayRewardsManager& gauge) {
    using namespace shellstyle;
    auto& value = AddLabel(gauge, "Value", "", 44, Color::White(), {150, VALUE_HEIGHT}, {}, 12);
    value.TopAnchor() = Anchor::To(gauge, 1);
    value.BottomAnchor() = Anchor::To(gauge, 1, -VALUE_HEIGHT);
    value.LeftAnchor() = Anchor::To(gauge, 0.5f, -75);
    value.RightAnchor() = Anchor::To(gauge, 0.5f, 75);
    gauge.gaugeValueLabel = &value;

    auto& frame = AddSprite(gauge, "Frame", "gauge_v_frame", {BAR_WIDTH + 2 * FRAME_MARGIN, 100},
                            {}, Color::White(), 10);
    frame.SetType(SpriteType::Sliced);
    // Half of 58 plus 8 puts the edges 37 either side of the centre. The bar's inset of 8 then
    // brings it back to exactly BAR_WIDTH.
    frame.LeftAnchor() = Anchor::To(gauge, 0.5f, -BAR_WIDTH / 2 - FRAME_MARGIN);
    frame.RightAnchor() = Anchor::To(gauge, 0.5f, BAR_WIDTH / 2 + FRAME_MARGIN);
    frame.BottomAnchor() = Anchor::To(gauge, 0);
    // Room above the bar for the timer's burning end, which would otherwise cover the value.
    frame.TopAnchor() = Anchor::To(gauge, 1, -VALUE_HEIGHT - VALUE_GAP);

    auto& bar = gauge.AddChild<ProgressBar>("RoundProgressBar");
    bar.SetDirection(ProgressBar::Direction::Vertical);
    bar.SetAnchor(frame, FRAME_MARGIN, FRAME_MARGIN, -FRAME_MARGIN, -FRAME_MARGIN);
    gauge.RoundProgressBar = &bar;

    auto& background =
        AddSprite(bar, "Background", "gauge_v_well", {BAR_WIDTH, 100}, {}, Color::White(), 11);
    background.SetType(SpriteType::Sliced);
    background.SetAnchor(bar);
    gauge.progressBarBackground = &background;

    auto& fill =
        AddSprite(bar, "Foreground", "gauge_v_fill", {BAR_WIDTH, 100}, {}, Color::White(), 12);
    fill.SetType(SpriteType::Filled);
    fill.SetFillDirection(FillDirection::Vertical);
    fill.SetAnchor(bar);
    bar.SetForeground(&fill);
    gauge.ForegroundSpriteTweenAlpha = &fill.AddComponent<AlphaTween>(1.0f, 0.0f, 0.35);

    // A child of the background, so the ticks placed under it move along with the bar.
    auto& steps = background.AddChild<Widget>("RewardsStepParent");
    steps.SetSize(1, 1);
    gauge.RewardsStepParent = &steps;
    gauge.tickTemplate = MakeTick;
    bar.SetValue(1);
}

} // namespace tavik
