/*
 * Checks when coroutine routines started on a scene node run, wait, end and get stopped. A test
 * starts a routine on a node, feeds the scene hand-picked frame times and compares what the
 * routine wrote to a log. StartRoutine runs the body at once up to its first wait that is not yet
 * over; after that, the routine moves on only inside Advance. The scene is built on the clock and
 * the owner node lives in the scene, so the fixture's members must stay declared in that order.
 */
#include "platform/engine/Routine.h"

#include "platform/LogCapture.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/Scene.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tavik {
namespace {

class RoutineTest : public ::testing::Test {
public:
    std::vector<std::string> log;
    GameClock clock;
    Scene scene{clock};
    Node& owner = scene.Root().AddChild("Owner");

    // Both parameters are taken by value so that they live in the coroutine's own frame. The
    // routine is still suspended after the statement that started it has ended, when references to
    // that statement's temporaries would be dead.
    Routine WaitThenLog(RoutineWait what, std::string text) {
        co_await std::move(what);
        log.push_back(std::move(text));
    }
};

struct WaitCase {
    const char* name;
    bool realTime;
    double seconds;
    double timeScale;
    // Real seconds passed to Advance, one entry per frame. Only the game clock multiplies them by
    // timeScale.
    std::vector<double> frames;
    // Number of frames after which the routine has resumed (0 = never in these frames).
    std::size_t resumedAfter;
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesOnTheFrameTheWaitIsOver) {
    const WaitCase& c = GetParam();
    clock.SetTimeScale(c.timeScale);
    owner.StartRoutine(
        WaitThenLog(c.realTime ? wait_realtime(c.seconds) : wait(c.seconds), "resumed"));
    EXPECT_TRUE(log.empty()) << "a wait never resumes in the frame it was asked in";
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
        scene.Advance(c.frames[i]);
        // The log keeps its line, so once the routine has resumed the expectation stays true for
        // the later frames. With resumedAfter 2, i = 0 expects an empty log and i = 1 a filled
        // one.
        const bool expected = c.resumedAfter != 0 && i + 1 >= c.resumedAfter;
        EXPECT_EQ(!log.empty(), expected) << "after frame " << i + 1;
    }
}

// The cases sit on both sides of a wait's end. At half scale the frames count 0.5, 0.4995 and
// 0.0005 game seconds, reaching 1.0 on the third. In TenSteps, ten additions of 0.1 in double give
// 0.9999999999999999, yet the wait must be over on frame 10; the eleventh frame is there to give a
// late routine room to show.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, RoutineWaitTest,
    ::testing::Values(
        WaitCase{"JustBeforeOneSecond", false, 1.0, 1, {0.999}, 0},
        WaitCase{"AtOneSecond", false, 1.0, 1, {0.999, 0.001}, 2},
        WaitCase{
            "TenSteps", false, 1.0, 1, {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}, 10},
        WaitCase{"ZeroMeansNextFrame", false, 0.0, 1, {0.0, 0.0}, 1},
        WaitCase{"ShorterThanAFrame", false, 0.001, 1, {0.5}, 1},
        WaitCase{"GameTimeStandsStillAtScaleZero", false, 1.0, 0, {1.0, 5.0}, 0},
        WaitCase{"GameTimeAtHalfScale", false, 1.0, 0.5, {1.0, 0.999, 0.001}, 3},
        WaitCase{"RealTimeIgnoresScaleZero", true, 1.0, 0, {0.5, 0.5}, 2},
        WaitCase{"RealTimeJustBefore", true, 1.0, 0, {0.999}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, NextFrameAndUntil) {
    bool open = false;
    // The lambda captures nothing and gets its data as parameters. The closure dies at the end of
    // this statement, so a capture read after the first co_await would go through a dead object;
    // parameters are kept in the coroutine frame.
    owner.StartRoutine([](std::vector<std::string>& out, bool& gate) -> Routine {
        co_await next_frame();
        out.push_back("frame");
        co_await until([&gate] { return gate; });
        out.push_back("gate");
        co_await until([] { return true; }); // already true: no frame lost
        out.push_back("done");
    }(log, open));
    scene.Advance(0.016);
    EXPECT_EQ(log, (std::vector<std::string>{"frame"}));
    scene.Advance(0.016);
    // The gate was asked and found closed, so this frame adds nothing.
    EXPECT_EQ(log.size(), 1u);
    open = true;
    scene.Advance(0.016);
    EXPECT_EQ(log, (std::vector<std::string>{"frame", "gate", "done"}));
}

TEST_F(RoutineTest, NestedRoutinesRunInlineAndResumeTheCaller) {
    owner.StartRoutine([](RoutineTest& t) -> Routine {
        t.log.push_back("outer start");
        // Awaiting a routine runs it within the caller. When its 0.5 s are over (0.499 + 0.001),
        // the same frame logs "inner" and goes straight on to "outer end".
        co_await t.WaitThenLog(wait(0.5), "inner");
        t.log.push_back("outer end");
    }(*this));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start"}));
    scene.Advance(0.499);
    EXPECT_EQ(log.size(), 1u);
    scene.Advance(0.001);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner", "outer end"}));
    EXPECT_EQ(owner.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, HandleStopsAndNeverDangles) {
    RoutineHandle handle = owner.StartRoutine(WaitThenLog(wait(1), "resumed"));
    EXPECT_TRUE(handle.IsRunning());
    // Three ways for a routine to end follow: by its handle, by running to its end and by losing
    // its node. After each, the handle must still answer and take another Stop.
    handle.Stop();
    EXPECT_FALSE(handle.IsRunning());
    scene.Advance(2);
    EXPECT_TRUE(log.empty());

    RoutineHandle finished = owner.StartRoutine(WaitThenLog(next_frame(), "ran"));
    scene.Advance(0.1);
    EXPECT_FALSE(finished.IsRunning());
    finished.Stop(); // does nothing once ended

    RoutineHandle orphan;
    {
        Node& doomed = scene.Root().AddChild("Doomed");
        orphan = doomed.StartRoutine(WaitThenLog(wait(1), "never"));
        doomed.Destroy();
    }
    // Asked before any further frame: Destroy ends the node's routines at once.
    EXPECT_FALSE(orphan.IsRunning());
    orphan.Stop();
    scene.Advance(2);
    // Looks for this one entry instead of an empty log, because the second routine has already
    // logged "ran".
    EXPECT_TRUE(std::find(log.begin(), log.end(), "never") == log.end());
}

TEST_F(RoutineTest, StoppedWhenTheNodeIsDeactivatedOrAnAncestorIs) {
    Node& child = owner.AddChild("Child");
    RoutineHandle own = owner.StartRoutine(WaitThenLog(wait(1), "owner"));
    RoutineHandle below = child.StartRoutine(WaitThenLog(wait(1), "child"));
    // The child is never switched off itself; its routine stops because it is no longer active
    // through its parent.
    owner.SetActive(false);
    EXPECT_FALSE(own.IsRunning());
    EXPECT_FALSE(below.IsRunning());
    owner.SetActive(true);
    scene.Advance(2);
    EXPECT_TRUE(log.empty()) << "reactivation does not bring stopped routines back";
}

TEST_F(RoutineTest, RefusedOnAnInactiveNode) {
    // Has to exist before StartRoutine is called, as the warning is logged there.
    LogCapture capture;
    owner.SetActive(false);
    RoutineHandle handle = owner.StartRoutine(WaitThenLog(next_frame(), "ran"));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(
        capture.Contains(LogLevel::Warning, "[Node] Routine not started: Owner is not active"));
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrDeactivateItsNode) {
    RoutineHandle self;
    // The body runs up to its first co_await before StartRoutine returns, while self is still an
    // empty handle. It may use the handle only after that frame, when the assignment is done.
    self = owner.StartRoutine([](RoutineHandle& me, std::vector<std::string>& out) -> Routine {
        co_await next_frame();
        me.Stop();
        out.push_back("after stop"); // runs on until it yields
        co_await next_frame();
        out.push_back("never");
    }(self, log));
    Node& other = scene.Root().AddChild("Other");
    other.StartRoutine([](Node& node, std::vector<std::string>& out) -> Routine {
        co_await next_frame();
        node.SetActive(false);
        out.push_back("deactivated");
        co_await next_frame();
        out.push_back("never");
    }(other, log));
    scene.Advance(0.1);
    // The first frame already logged both lines; this one would log "never" if either routine had
    // outlived its stop.
    scene.Advance(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"after stop", "deactivated"}));
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnNode) {
    Node& doomed = scene.Root().AddChild("Doomed");
    doomed.StartRoutine([](Node& node, std::vector<std::string>& out) -> Routine {
        co_await next_frame();
        // The coroutine goes on using its frame after this call, so the frame must stay alive
        // until the next co_await, though its node is being destroyed.
        node.Destroy();
        out.push_back("destroy asked");
        co_await next_frame();
        out.push_back("never");
    }(doomed, log));
    scene.Advance(0.1);
    EXPECT_EQ(scene.Find("Doomed"), nullptr);
    scene.Advance(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"destroy asked"}));
}

TEST_F(RoutineTest, AnErrorEndsTheRoutineAndIsLogged) {
    LogCapture capture;
    owner.StartRoutine([](std::vector<std::string>& out) -> Routine {
        co_await next_frame();
        out.push_back("before");
        throw std::runtime_error("missing widget");
    }(log));
    RoutineHandle caught = owner.StartRoutine([](RoutineTest& t) -> Routine {
        try {
            // An error leaving an awaited routine is thrown again at the co_await of its caller,
            // which can catch it like one from a plain call.
            co_await [](RoutineTest&) -> Routine {
                co_await next_frame();
                throw std::runtime_error("inner failure");
            }(t);
        } catch (const std::runtime_error& error) {
            t.log.push_back(std::string("caught ") + error.what());
        }
    }(*this));
    EXPECT_NO_THROW(scene.Advance(0.1));
    EXPECT_EQ(log, (std::vector<std::string>{"before", "caught inner failure"}));
    // The whole list is compared, so the error caught by the caller must not be logged as well.
    EXPECT_EQ(capture.Texts(LogLevel::Error),
              (std::vector<std::string>{"Routine stopped by an error: missing widget"}));
    EXPECT_EQ(owner.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, RoutinesStartedDuringAFrameWaitForTheNext) {
    owner.StartRoutine([](RoutineTest& t) -> Routine {
        co_await next_frame();
        // Started while the scene is in the middle of a frame. Its next_frame must not count that
        // frame, or "second" would already be in the log after the first Advance.
        t.owner.StartRoutine(t.WaitThenLog(next_frame(), "second"));
        t.log.push_back("first");
    }(*this));
    scene.Advance(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    scene.Advance(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

} // namespace
} // namespace tavik
