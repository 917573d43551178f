/*
 * Checks how tweens move a widget property over time: playing, delays, reversing, looping,
 * pausing, time scale and completion. Most tests use one alpha tween from 0 to 1 over one second,
 * so the alpha equals the seconds played and can be read straight off the frame times. Time passes
 * only through Scene::Advance, which also runs the routines that play or wait for a tween. A
 * counter fed by the finished event shows that completion is reported once, and not for looping
 * styles.
 */
#include "platform/engine/Tween.h"

#include "platform/engine/AlphaTween.h"
#include "platform/engine/ColorTween.h"
#include "platform/engine/HeightTween.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/RotationTween.h"
#include "platform/engine/ScaleTween.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Widget.h"
#include "platform/engine/WidthTween.h"

#include <vector>

#include <gtest/gtest.h>

namespace tavik {
namespace {

class TweenTest : public ::testing::Test {
public:
    GameClock clock;
    Scene scene{clock};
    // Widget and tween belong to the scene tree and are held by reference, so these members must
    // stay in this order after the scene.
    Widget& widget = scene.Root().AddChild<Widget>("Widget");
    AlphaTween& fade = widget.AddComponent<AlphaTween>(0.0f, 1.0f, 1.0);
    int finished = 0;

    void SetUp() override {
        fade.OnFinished().Add(this, [this] { ++finished; });
    }

    void Steps(std::initializer_list<double> frames) {
        for (double dt : frames) {
            scene.Advance(dt);
        }
    }
};

TEST_F(TweenTest, OnceFinishesExactlyAtItsDuration) {
    fade.PlayForward();
    EXPECT_FLOAT_EQ(widget.Alpha(), 0) << "with no delay it takes its start value at once";
    scene.Advance(0.25);
    EXPECT_FLOAT_EQ(widget.Alpha(), 0.25f);
    // 0.25 + 0.749 = 0.999, just short of the end: still enabled and not yet reported. The next
    // 0.001 has to set the end value, disable the tween and notify in the same step.
    scene.Advance(0.749);
    EXPECT_NEAR(widget.Alpha(), 0.999f, 1e-6);
    EXPECT_TRUE(fade.IsEnabled());
    EXPECT_EQ(finished, 0);
    scene.Advance(0.001);
    EXPECT_FLOAT_EQ(widget.Alpha(), 1);
    EXPECT_FALSE(fade.IsEnabled());
    EXPECT_EQ(finished, 1);
    scene.Advance(1);
    EXPECT_EQ(finished, 1);
}

// As doubles, ten times 0.1 adds up to 0.9999999999999999. A strict comparison of that sum with 1
// would need an eleventh frame, while nine frames must still not be enough.
TEST_F(TweenTest, TenFramesOfATenthFinishAOneSecondTween) {
    fade.PlayForward();
    Steps({0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1});
    EXPECT_EQ(finished, 0);
    scene.Advance(0.1);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, PlayedDuringAFrameStartsMovingOnTheNext) {
    Node& driver = scene.Root().AddChild("Driver");
    // The tween is a parameter and not a capture: the lambda object dies at the end of this
    // statement, while the coroutine goes on in later frames and would read dangling captures.
    driver.StartRoutine([](AlphaTween& tween) -> Routine {
        co_await next_frame();
        tween.PlayForward();
    }(fade));
    scene.Advance(0.5); // the routine plays it in this frame
    EXPECT_FLOAT_EQ(widget.Alpha(), 0);
    scene.Advance(0.5);
    EXPECT_FLOAT_EQ(widget.Alpha(), 0.5f);
}

// The wait of 0.2 + 0.3 seconds ends together with the tween. When the routine resumes, the tween
// must already have had its last step, with alpha at 1 and the tween disabled.
TEST_F(TweenTest, ARoutineThatWaitsTheTweenFindsItAtItsEnd) {
    // As an animation step does: play, then wait delay + duration.
    fade.SetDelay(0.2);
    fade.SetDuration(0.3);
    Node& sequencer = scene.Root().AddChild("Sequencer");
    std::vector<float> seen;
    sequencer.StartRoutine(
        [](AlphaTween& tween, Widget& target, std::vector<float>& out) -> Routine {
            co_await next_frame();
            tween.PlayForward();
            co_await wait(tween.Delay() + tween.Duration());
            out.push_back(target.Alpha());
            out.push_back(tween.IsEnabled() ? 1.0f : 0.0f);
        }(fade, widget, seen));
    // 0.5 seconds is 30 frames at 60 per second; the cap of 40 leaves room for the starting frame
    // and ends the loop if the routine never gets that far.
    for (int i = 0; i < 40 && seen.empty(); ++i) {
        scene.Advance(1.0 / 60);
    }
    EXPECT_EQ(seen, (std::vector<float>{1.0f, 0.0f}));
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, DelayIsWaitedFromRestAndTheLeftoverTimeIsUsed) {
    widget.SetAlpha(0.7f);
    fade.SetDelay(0.5);
    fade.PlayForward();
    EXPECT_FLOAT_EQ(widget.Alpha(), 0.7f) << "untouched while the delay runs";
    scene.Advance(0.499);
    EXPECT_FLOAT_EQ(widget.Alpha(), 0.7f);
    // 0.499 + 0.101 = 0.6, which is 0.1 past the delay. That rest moves the tween in the same
    // frame instead of being dropped.
    scene.Advance(0.101);
    EXPECT_NEAR(widget.Alpha(), 0.1f, 1e-5);
    fade.PlayReverse(); // already running: turns round without a new delay
    scene.Advance(0.05);
    EXPECT_NEAR(widget.Alpha(), 0.05f, 1e-5);
}

// Sample writes the value without playing, which puts the tween at its end before the reverse
// play. A reverse play counts as finished when it reaches 0. Resetting goes to factor 0 even
// though the last play ran backwards.
TEST_F(TweenTest, ReverseFromTheEndAndResetToBeginning) {
    fade.Sample(1);
    EXPECT_FLOAT_EQ(widget.Alpha(), 1);
    fade.PlayReverse();
    scene.Advance(0.75);
    EXPECT_FLOAT_EQ(widget.Alpha(), 0.25f);
    scene.Advance(0.25);
    EXPECT_FLOAT_EQ(widget.Alpha(), 0);
    EXPECT_EQ(finished, 1);

    fade.Sample(0.6f);
    fade.ResetToBeginning();
    EXPECT_FLOAT_EQ(fade.Factor(), 0);
    EXPECT_FLOAT_EQ(widget.Alpha(), 0);
    EXPECT_FALSE(fade.IsEnabled()) << "resetting does not start it";
}

// There is no distance left to travel, yet the play still has to report its end, or code waiting
// for the event would hang.
TEST_F(TweenTest, PlayingForwardAtTheEndFinishesOnTheNextStep) {
    fade.Sample(1);
    fade.PlayForward();
    scene.Advance(0.01);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(widget.Alpha(), 1);
}

TEST_F(TweenTest, LoopStartsOverAndPingPongTurnsBack) {
    fade.SetStyle(TweenStyle::Loop);
    fade.PlayForward();
    scene.Advance(1.25);
    EXPECT_NEAR(widget.Alpha(), 0.25f, 1e-5);
    EXPECT_TRUE(fade.IsEnabled());

    fade.SetStyle(TweenStyle::PingPong);
    // The tween is still running from the loop, and resetting moves it back without stopping it,
    // so no new PlayForward is needed.
    fade.ResetToBeginning();
    scene.Advance(0.75);
    EXPECT_NEAR(widget.Alpha(), 0.75f, 1e-5);
    scene.Advance(0.5); // 0.25 past the end: on its way back
    EXPECT_NEAR(widget.Alpha(), 0.75f, 1e-5);
    EXPECT_FALSE(fade.IsForward());
    // From 0.75 going down, 0.75 seconds reach 0, one more reaches 1, and the last 0.25 comes back
    // down to 0.75.
    scene.Advance(2.0); // two more crossings: back going down, at the same point
    EXPECT_NEAR(widget.Alpha(), 0.75f, 1e-5);
    EXPECT_FALSE(fade.IsForward());
    EXPECT_EQ(finished, 0) << "only a Once play finishes";
}

TEST_F(TweenTest, CurveShapesTheProgress) {
    fade.SetCurve(AnimationCurve::EaseIn());
    fade.PlayForward();
    // Halfway through the time the eased progress is 0.25, where a linear one would be 0.5.
    scene.Advance(0.5);
    EXPECT_NEAR(widget.Alpha(), 0.25f, 1e-5);
}

TEST_F(TweenTest, GameTimeScaleAndIgnoringIt) {
    clock.SetTimeScale(0);
    fade.PlayForward();
    scene.Advance(0.5);
    EXPECT_FLOAT_EQ(widget.Alpha(), 0);
    // Changed in the middle of a play: the 0.5 seconds spent at scale 0 are not caught up, so the
    // next 0.5 gives 0.5 and not 1.
    fade.SetIgnoreTimeScale(true);
    scene.Advance(0.5);
    EXPECT_FLOAT_EQ(widget.Alpha(), 0.5f);
}

// The half second spent inactive does not count: 0.25 + 0.25 gives 0.5. Enabling the tween again
// goes on from where it stood, without starting over.
TEST_F(TweenTest, StandsStillWhileItsNodeIsInactiveAndDisablingPauses) {
    fade.PlayForward();
    scene.Advance(0.25);
    widget.SetActive(false);
    scene.Advance(0.5);
    widget.SetActive(true);
    scene.Advance(0.25);
    EXPECT_FLOAT_EQ(widget.Alpha(), 0.5f);
    fade.SetEnabled(false);
    scene.Advance(0.25);
    EXPECT_FLOAT_EQ(widget.Alpha(), 0.5f);
    fade.SetEnabled(true);
    scene.Advance(0.25);
    EXPECT_FLOAT_EQ(widget.Alpha(), 0.75f);
}

// Progress cannot be taken as time divided by duration here; a single step of any length has to
// land on the end value and finish.
TEST_F(TweenTest, ZeroDurationJumpsToItsEnd) {
    fade.SetDuration(0);
    fade.PlayForward();
    scene.Advance(0.016);
    EXPECT_FLOAT_EQ(widget.Alpha(), 1);
    EXPECT_EQ(finished, 1);
}

// One step of half the duration puts each property midway between its ends, for example a width of
// (100 + 300) / 2 = 200.
TEST_F(TweenTest, EveryKindWritesItsProperty) {
    auto& move = widget.AddComponent<PositionTween>(Vec2{0, 0}, Vec2{100, -40}, 1.0);
    auto& grow = widget.AddComponent<ScaleTween>(Vec2{1, 1}, Vec2{3, 2}, 1.0);
    auto& turn = widget.AddComponent<RotationTween>(0.0f, 90.0f, 1.0);
    auto& wide = widget.AddComponent<WidthTween>(100.0f, 300.0f, 1.0);
    auto& tall = widget.AddComponent<HeightTween>(100.0f, 50.0f, 1.0);
    auto& tint = widget.AddComponent<ColorTween>(Color{1, 0, 0, 1}, Color{0, 0, 1, 0}, 1.0);
    for (Tween* tween : std::vector<Tween*>{&move, &grow, &turn, &wide, &tall, &tint}) {
        tween->PlayForward();
    }
    scene.Advance(0.5);
    EXPECT_EQ(widget.LocalPosition(), (Vec2{50, -20}));
    EXPECT_EQ(widget.LocalScale(), (Vec2{2, 1.5f}));
    EXPECT_FLOAT_EQ(widget.LocalRotation(), 45);
    EXPECT_FLOAT_EQ(widget.Width(), 200);
    EXPECT_FLOAT_EQ(widget.Height(), 75);
    EXPECT_EQ(widget.GetColor(), (Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(widget.GetComponent<PositionTween>(), &move);
    // Asking for the base type matches all tween kinds. Index 0 is the fade added by the fixture,
    // so the position tween is index 1.
    EXPECT_EQ(widget.GetComponent<Tween>(1), &move) << "components in the order added";
}

// Both ends are copied from the position at the time of the call, and the end is then shifted by
// 1920, giving 20 + 1920 = 1940.
TEST_F(TweenTest, StartAndEndCanBeTakenFromTheCurrentValue) {
    auto& move = widget.AddComponent<PositionTween>();
    widget.SetLocalPosition({10, 20});
    move.SetStartToCurrentValue();
    move.SetEndToCurrentValue();
    move.SetTo(move.To() + Vec2{0, 1920});
    EXPECT_EQ(move.From(), (Vec2{10, 20}));
    EXPECT_EQ(move.To(), (Vec2{10, 1940}));
}

} // namespace
} // namespace tavik
