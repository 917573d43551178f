#include "platform/engine/AlphaTween.h"
#include "platform/engine/CircleCollider.h"
#include "platform/engine/HeightTween.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/RotationTween.h"
#include "platform/engine/ScaleTween.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Widget.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tavik {
namespace {

// One stretch of frames: where the watched node's holder stands (as a scrolled list moves its
// rows), whether both holders are shown, and the game's time scale.
struct Stretch {
    int frames;
    Vec2 at;
    bool shown = true;
    double timeScale = 1;
    // Compared with the steady one at the end (which brings a sleeping tween up to date).
    bool compared = true;
};

constexpr Vec2 IN_VIEW{0, 0};
constexpr Vec2 FAR_BELOW{0, -5000};
// The 100-unit widget's right edge just off the screen's (540) at scale 1, back on it at 2.
constexpr Vec2 JUST_RIGHT{610, 0};

struct LoopCase {
    const char* name;
    std::function<Tween&(Widget&)> make;
    std::vector<Stretch> script;
    // Left to sleep while its node cannot be seen.
    bool sleeps;
};

void PrintTo(const LoopCase& c, std::ostream* out) {
    *out << c.name;
}

Tween& PingPongScale(Widget& widget) {
    auto& tween = widget.AddComponent<ScaleTween>(Vec2{1, 1}, Vec2{0.92f, 0.92f}, 0.9);
    tween.SetStyle(TweenStyle::PingPong);
    tween.SetCurve(AnimationCurve::EaseInOut());
    return tween;
}

template <typename T, typename V>
std::function<Tween&(Widget&)> Loop(V from, V to, double seconds, TweenStyle style,
                                    bool realTime = false) {
    return [=](Widget& widget) -> Tween& {
        auto& tween = widget.AddComponent<T>(from, to, seconds);
        tween.SetStyle(style);
        tween.SetIgnoreTimeScale(realTime);
        return tween;
    };
}

// Two equal widgets with equal tweens, each under a holder: the watched one is moved out of
// view and back, the other stays in view and is stepped every frame. Wherever the watched one
// can be seen, the two must agree; while it cannot, its tween must not be stepped.
class OffViewTweensTest : public ::testing::TestWithParam<LoopCase> {
public:
    GameClock clock;
    Scene scene{clock};
    Widget& watchedHolder = scene.Root().AddChild<Widget>("WatchedHolder");
    Widget& steadyHolder = scene.Root().AddChild<Widget>("SteadyHolder");
    Widget& watched = watchedHolder.AddChild<Widget>("Watched");
    Widget& steady = steadyHolder.AddChild<Widget>("Steady");
    int frame = 0;

    // Frames of uneven lengths, drawn as the window draws them.
    void Frame() {
        static constexpr double LENGTHS[] = {1.0 / 60, 0.013, 0.021, 1.0 / 30, 0.0041};
        scene.Advance(LENGTHS[frame++ % 5]);
        scene.DrawListVersion();
    }
};

void ExpectSameState(const Tween& watched, const Tween& steady) {
    EXPECT_NEAR(watched.Factor(), steady.Factor(), 1e-5f);
    EXPECT_EQ(watched.IsForward(), steady.IsForward());
    EXPECT_EQ(watched.IsEnabled(), steady.IsEnabled());
}

void ExpectSameLook(const Widget& watched, const Widget& steady) {
    EXPECT_NEAR(watched.LocalScale().x, steady.LocalScale().x, 1e-5f);
    EXPECT_NEAR(watched.LocalScale().y, steady.LocalScale().y, 1e-5f);
    EXPECT_NEAR(watched.LocalPosition().x, steady.LocalPosition().x, 1e-3f);
    EXPECT_NEAR(watched.LocalPosition().y, steady.LocalPosition().y, 1e-3f);
    EXPECT_NEAR(watched.LocalRotation(), steady.LocalRotation(), 1e-3f);
    EXPECT_NEAR(watched.Alpha(), steady.Alpha(), 1e-5f);
    EXPECT_NEAR(watched.Height(), steady.Height(), 1e-3f);
}

TEST_P(OffViewTweensTest, AgreesWithContinuousSteppingWheneverItCanBeSeen) {
    const LoopCase& c = GetParam();
    steadyHolder.SetLocalPosition({-300, 0});
    Tween& watchedTween = c.make(watched);
    Tween& steadyTween = c.make(steady);
    watchedTween.PlayForward();
    steadyTween.PlayForward();
    for (std::size_t s = 0; s < c.script.size(); ++s) {
        const Stretch& stretch = c.script[s];
        SCOPED_TRACE("stretch " + std::to_string(s));
        watchedHolder.SetLocalPosition(stretch.at);
        watchedHolder.SetActive(stretch.shown);
        steadyHolder.SetActive(stretch.shown);
        clock.SetTimeScale(stretch.timeScale);
        for (int i = 0; i < stretch.frames; ++i) {
            Frame();
        }
        const bool offView = stretch.shown && stretch.at != IN_VIEW;
        if (offView) {
            EXPECT_EQ(watchedTween.IsStepping(), !c.sleeps);
        }
        EXPECT_TRUE(steadyTween.IsStepping());
        if (!stretch.compared) {
            continue;
        }
        ExpectSameState(watchedTween, steadyTween);
        // Asked, it is brought up to date and sleeps on.
        if (offView) {
            EXPECT_EQ(watchedTween.IsStepping(), !c.sleeps);
        }
        if (stretch.at == IN_VIEW || !c.sleeps) {
            ExpectSameLook(watched, steady);
        }
    }
}

const std::vector<Stretch> OUT_AND_BACK{
    {20, IN_VIEW},   {97, FAR_BELOW}, {1, IN_VIEW}, {13, IN_VIEW}, {300, FAR_BELOW, true, 1, false},
    {40, FAR_BELOW}, {7, IN_VIEW}};

INSTANTIATE_TEST_SUITE_P(
    Loops, OffViewTweensTest,
    ::testing::Values(
        // The map's pulse on the level to play.
        LoopCase{"PingPongScaleOutOfViewAndBack", PingPongScale, OUT_AND_BACK, true},
        LoopCase{"LoopScrolledBackMidLoop",
                 Loop<ScaleTween>(Vec2{1, 1}, Vec2{1.5f, 0.5f}, 0.7, TweenStyle::Loop),
                 {{10, FAR_BELOW}, {23, FAR_BELOW}, {1, IN_VIEW}, {41, FAR_BELOW}, {2, IN_VIEW}},
                 true},
        LoopCase{"HiddenWhileAsleepThenShown",
                 PingPongScale,
                 {{15, FAR_BELOW, true, 1, false},
                  {40, FAR_BELOW, false},
                  {11, FAR_BELOW},
                  {25, IN_VIEW, false},
                  {9, IN_VIEW}},
                 true},
        LoopCase{"GameTimeScaledWhileAsleep",
                 PingPongScale,
                 {{30, FAR_BELOW, true, 0.25}, {20, FAR_BELOW, true, 0}, {3, IN_VIEW, true, 2}},
                 true},
        LoopCase{"RealTimeIgnoresTheScale",
                 Loop<AlphaTween>(0.2f, 1.0f, 1.3, TweenStyle::PingPong, true),
                 {{30, FAR_BELOW, true, 0},
                  {5, IN_VIEW, true, 0},
                  {50, FAR_BELOW, true, 3},
                  {1, IN_VIEW}},
                 true},
        LoopCase{"PositionPingPong",
                 Loop<PositionTween>(Vec2{-200, 0}, Vec2{200, 100}, 0.8, TweenStyle::PingPong),
                 OUT_AND_BACK, true},
        LoopCase{"RotationLoop", Loop<RotationTween>(0.0f, 360.0f, 2.0, TweenStyle::Loop),
                 OUT_AND_BACK, true},
        // At its largest it would reach onto the screen: it must be seen doing so.
        LoopCase{"OffScreenButWithinReachStaysAwake",
                 Loop<ScaleTween>(Vec2{1, 1}, Vec2{2, 2}, 0.5, TweenStyle::PingPong),
                 {{20, JUST_RIGHT}, {30, JUST_RIGHT}, {5, IN_VIEW}},
                 false},
        // Contacts are found wherever the node is, on screen or not.
        LoopCase{"ACollidersLoopStaysAwake",
                 [](Widget& widget) -> Tween& {
                     widget.AddComponent<CircleCollider>(40.0f);
                     return Loop<PositionTween>(Vec2{0, 0}, Vec2{0, 300}, 0.5,
                                                TweenStyle::PingPong)(widget);
                 },
                 OUT_AND_BACK, false},
        // Sizes change what lies below (anchors, text): never left to sleep.
        LoopCase{"HeightLoopStaysAwake", Loop<HeightTween>(50.0f, 150.0f, 0.6, TweenStyle::Loop),
                 OUT_AND_BACK, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Tweens that finish or report keep being stepped out of view, so their handlers run on the
// frame they would have.
TEST(OffViewTweensHandlers, OnceTweensAndLoopsWithHandlersAreSteppedOutOfView) {
    GameClock clock;
    Scene scene{clock};
    Widget& far = scene.Root().AddChild<Widget>("Far");
    far.SetLocalPosition(FAR_BELOW);
    Widget& farLoop = scene.Root().AddChild<Widget>("FarLoop");
    farLoop.SetLocalPosition(FAR_BELOW);
    auto& once = far.AddComponent<AlphaTween>(0.0f, 1.0f, 0.5);
    auto& loop = farLoop.AddComponent<ScaleTween>(Vec2{1, 1}, Vec2{2, 2}, 0.3);
    loop.SetStyle(TweenStyle::Loop);
    std::vector<std::uint64_t> finishedOn;
    once.OnFinished().Add(&far, [&] { finishedOn.push_back(scene.FrameCount()); });
    loop.OnFinished().Add(&farLoop, [] {});
    once.PlayForward();
    loop.PlayForward();
    for (int i = 0; i < 40; ++i) {
        scene.Advance(0.02);
        scene.DrawListVersion();
        if (i == 10) {
            EXPECT_TRUE(once.IsStepping());
            EXPECT_TRUE(loop.IsStepping());
        }
    }
    // Played outside a frame, it moves from the first: 25 frames of 0.02 s.
    EXPECT_EQ(finishedOn, (std::vector<std::uint64_t>{25}));
    EXPECT_TRUE(loop.IsStepping());
    EXPECT_NEAR(loop.Factor(), std::fmod(40 * 0.02, 0.3) / 0.3, 1e-4);
}

// A loop on a row of a long list: the rows out of view cost nothing, and scrolling one in shows
// it where the clock has it.
TEST(OffViewTweensHandlers, RowsScrolledIntoViewShowTheirPulseWhereTheClockHasIt) {
    GameClock clock;
    Scene scene{clock};
    Widget& content = scene.Root().AddChild<Widget>("Content");
    std::vector<Tween*> pulses;
    for (int row = 0; row < 40; ++row) {
        Widget& entry = content.AddChild<Widget>("Row" + std::to_string(row));
        entry.SetLocalPosition({0, 300.0f * static_cast<float>(row)});
        pulses.push_back(&PingPongScale(entry));
        pulses.back()->PlayForward();
    }
    const auto stepping = [&] {
        int count = 0;
        for (const Tween* pulse : pulses) {
            count += pulse->IsStepping() ? 1 : 0;
        }
        return count;
    };
    for (int i = 0; i < 30; ++i) {
        scene.Advance(1.0 / 60);
        scene.DrawListVersion();
    }
    // Rows 0 to 3 reach the screen's top half (960 units); the rest sleep.
    EXPECT_EQ(stepping(), 4);
    content.SetLocalPosition({0, -6000});
    scene.Advance(1.0 / 60);
    scene.DrawListVersion();
    Widget& row20 = *content.FindAs<Widget>("Row20");
    // 31 frames of 1/60 s into a 0.9 s ping-pong eased in and out.
    const float t = 31.0f / 60 / 0.9f;
    const float eased = t * t * (3 - 2 * t);
    EXPECT_NEAR(row20.LocalScale().x, 1 - 0.08f * eased, 1e-4f);
    EXPECT_TRUE(pulses[20]->IsStepping());
    EXPECT_FALSE(pulses[0]->IsStepping());
}

} // namespace
} // namespace tavik
