/*
 * Runs sequences of tween steps forward and backward and checks their timing, sounds and state. A
 * step enables its tween with the step's own duration, and the next step starts when that time,
 * plus the tween's delay on a forward run, has passed. The opened flag flips as soon as a run
 * starts and decides which way the next RunSequence goes. Two fades and a recording audio output
 * shared by the tests make each of these visible.
 */
#include "presentation/Sequencer.h"

#include "platform/engine/AlphaTween.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/RecordingAudioOutput.h"
#include "presentation/AudioManager.h"
#include "tests/presentation/PresentationScene.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

class SequencerTest : public ::testing::Test {
protected:
    SequencerTest() {
        world.scene.Root().AddChild<AudioManager>("Audio", audio);
        // One frame lets the audio manager start up; clearing afterwards keeps anything recorded
        // by then out of the sound checks.
        world.Frame();
        audio.Clear();
    }

    AlphaTween& Fade(const std::string& name, double delay) {
        // The 9 s are longer than any step used here, so a step that failed to set its own
        // duration on the tween would be noticed.
        auto& tween = world.screen.AddChild<Widget>(name).AddComponent<AlphaTween>(0.0f, 1.0f, 9.0);
        tween.SetDelay(delay);
        return tween;
    }

    // Steps of 0.3 s and 0.5 s whose tweens wait 0 s and 0.2 s.
    Sequencer& TwoSteps() {
        AnimationSequence sequence;
        sequence.animationsToRun.emplace_back(&first, nullptr, std::nullopt, 0.3);
        sequence.animationsToRun.emplace_back(&second, nullptr, std::nullopt, 0.5);
        return world.screen.AddComponent<Sequencer>(SequencerType::START, std::move(sequence));
    }

    testing::PresentationScene world;
    RecordingAudioOutput audio;
    AlphaTween& first = Fade("First", 0);
    AlphaTween& second = Fade("Second", 0.2);
};

TEST_F(SequencerTest, DurationCountsEachStepAndItsTweensDelay) {
    // (0.3 + 0) + (0.5 + 0.2) = 1.0 s.
    EXPECT_DOUBLE_EQ(TwoSteps().duration, 1.0);
}

TEST_F(SequencerTest, SecondStepStartsWhenTheFirstHasPlayed) {
    Sequencer& sequencer = TwoSteps();
    sequencer.RunSequence();
    EXPECT_TRUE(sequencer.IsRunning());
    EXPECT_TRUE(first.IsEnabled());
    EXPECT_DOUBLE_EQ(first.Duration(), 0.3);
    world.Step(0.29);
    EXPECT_FALSE(second.IsEnabled());
    world.Step(0.01);
    EXPECT_TRUE(second.IsEnabled());
    EXPECT_DOUBLE_EQ(second.Duration(), 0.5);
    // Its own delay of 0.2 s, then it moves.
    world.Step(0.2);
    EXPECT_NEAR(second.Factor(), 0, 1e-6);
    // The second tween starts at 0.3 s and moves from 0.5 s, after its delay. At 0.75 s it has
    // played 0.25 of its 0.5 s, hence the factor 0.5, and it ends at 1.0 s.
    world.Step(0.25);
    EXPECT_NEAR(second.Factor(), 0.5, 1e-6);
    world.Step(0.24);
    EXPECT_TRUE(sequencer.IsRunning());
    world.Step(0.01);
    EXPECT_FALSE(sequencer.IsRunning());
    EXPECT_TRUE(sequencer.opened);
    EXPECT_FLOAT_EQ(second.Current(), 1);
}

TEST_F(SequencerTest, SecondRunPlaysTheSequenceBackwardFromTheLastStep) {
    Sequencer& sequencer = TwoSteps();
    sequencer.RunSequence();
    world.Step(1.0);
    // The first run left opened true, so this call plays backward. It takes 0.5 + 0.3 = 0.8 s,
    // less than the 1.0 s forward, because the delay is not waited for.
    sequencer.RunSequence();
    EXPECT_TRUE(sequencer.IsRunning());
    EXPECT_FALSE(sequencer.opened);
    EXPECT_TRUE(second.IsEnabled());
    EXPECT_FALSE(second.IsForward());
    EXPECT_FALSE(first.IsEnabled());
    // Backward steps wait their duration only; the first step's tween starts after 0.5 s.
    world.Step(0.49);
    EXPECT_FALSE(first.IsEnabled());
    world.Step(0.01);
    EXPECT_TRUE(first.IsEnabled());
    EXPECT_FALSE(first.IsForward());
    world.Step(0.3);
    EXPECT_FALSE(sequencer.IsRunning());
    EXPECT_FLOAT_EQ(first.Current(), 0);
    // Closed again: the next request opens.
    sequencer.RunSequence();
    EXPECT_TRUE(sequencer.opened);
    EXPECT_TRUE(first.IsForward());
}

TEST_F(SequencerTest, RequestsWhileRunningAreDropped) {
    Sequencer& sequencer = TwoSteps();
    sequencer.RunSequence();
    world.Step(0.1);
    sequencer.RunSequence();
    sequencer.RunSequenceReversed();
    EXPECT_TRUE(sequencer.opened);
    EXPECT_TRUE(first.IsForward());
    // Ends exactly at 1.0 s, so the two requests neither restarted the run nor were queued to
    // follow it.
    world.Step(0.9);
    EXPECT_FALSE(sequencer.IsRunning());
}

TEST_F(SequencerTest, SoundsFollowTheStepTypeAndTheRunDirection) {
    struct Case {
        AnimationToRunType type;
        bool forwardRun;
        std::vector<std::string> expected;
    };
    // A forward run plays the sound that matches the step's type, and a reversed run plays none,
    // although both sounds are switched on for each step.
    const Case cases[] = {
        {AnimationToRunType::FORWARD, true, {"OS_09_ARROW_REVEAL"}},
        {AnimationToRunType::FORWARD, false, {}},
        {AnimationToRunType::BACKWARD, true, {"OS_13_CLOSE_ROUE_PANEL_PART"}},
        {AnimationToRunType::BACKWARD, false, {}},
    };
    for (const Case& c : cases) {
        AnimationSequence sequence;
        AnimationToRun step(&first, nullptr, std::nullopt, 0.1);
        step.type = c.type;
        step.playSoundForward = true;
        step.soundIDForward = SoundID::OS_09_ARROW_REVEAL;
        step.playSoundBackward = true;
        step.soundIDBackward = SoundID::OS_13_CLOSE_ROUE_PANEL_PART;
        sequence.animationsToRun.push_back(step);
        auto& sequencer =
            world.screen.AddComponent<Sequencer>(SequencerType::ANIMATION, std::move(sequence));
        if (c.forwardRun) {
            sequencer.RunSequence();
        } else {
            sequencer.RunSequenceReversed();
        }
        // Twice the step's 0.1 s, so the run is over before the next case reuses the same tween
        // with a new sequencer.
        world.Step(0.2);
        EXPECT_EQ(audio.SoundsPlayed(), c.expected);
        // A BACKWARD step plays its tween the other way round.
        const bool tweenForward = (c.type == AnimationToRunType::FORWARD) == c.forwardRun;
        EXPECT_EQ(first.IsForward(), tweenForward);
        audio.Clear();
    }
}

TEST_F(SequencerTest, SubStepsStartWithTheirStepAndAreNotWaitedFor) {
    AlphaTween& extra = Fade("Extra", 0);
    AnimationSequence sequence;
    AnimationToRun step(&first, nullptr, std::nullopt, 0.2);
    step.subAnimations.emplace_back(&extra, nullptr, std::nullopt, 2.0);
    sequence.animationsToRun.push_back(step);
    sequence.animationsToRun.emplace_back(&second, nullptr, std::nullopt, 0.1);
    auto& sequencer =
        world.screen.AddComponent<Sequencer>(SequencerType::ANIMATION, std::move(sequence));
    // The sub-step's 2 s are left out: 0.2 for the first step, then 0.1 and the second tween's
    // delay of 0.2.
    EXPECT_DOUBLE_EQ(sequencer.duration, 0.2 + 0.1 + 0.2);
    sequencer.RunSequence();
    EXPECT_TRUE(extra.IsEnabled());
    world.Step(0.2);
    EXPECT_TRUE(second.IsEnabled());
    world.Step(0.3);
    EXPECT_FALSE(sequencer.IsRunning());
    // The sequence ended after 0.5 s while the sub-step's tween still has 1.5 s to go; nothing
    // cuts it off.
    EXPECT_TRUE(extra.IsEnabled());
}

TEST_F(SequencerTest, StepWithoutCurveTakesItsTweensCurve) {
    // Must come before the step is built, because the constructor reads the tween's curve when it
    // is given none.
    first.SetCurve(AnimationCurve::EaseIn());
    const AnimationToRun step(&first, nullptr, std::nullopt, 1);
    EXPECT_FLOAT_EQ(step.animationCurve.Evaluate(0.5f), AnimationCurve::EaseIn().Evaluate(0.5f));
    // A default curve passed explicitly is linear and wins over the tween's ease-in, so "no curve"
    // and "default curve" are different requests.
    const AnimationToRun linear(&first, nullptr, AnimationCurve(), 1);
    EXPECT_FLOAT_EQ(linear.animationCurve.Evaluate(0.5f), 0.5f);
}

TEST_F(SequencerTest, ResetRewindsEveryTweenAndForgetsTheDirection) {
    Sequencer& sequencer = TwoSteps();
    sequencer.RunSequence();
    world.Step(1.0);
    // Without the reset the next run would play backward, as opened is true after a full forward
    // run.
    sequencer.ResetSequence();
    EXPECT_FALSE(sequencer.opened);
    EXPECT_FLOAT_EQ(first.Current(), 0);
    EXPECT_FLOAT_EQ(second.Current(), 0);
    EXPECT_FALSE(second.IsEnabled());
    sequencer.RunSequence();
    EXPECT_TRUE(sequencer.opened);
    EXPECT_TRUE(first.IsForward());
}

TEST_F(SequencerTest, RunStoppedWithItsScreenNoLongerCountsAsRunning) {
    Sequencer& sequencer = TwoSteps();
    sequencer.RunSequence();
    world.Step(0.1);
    // Switching the screen off ends the run part way, and IsRunning must notice, or later requests
    // would be dropped for good.
    world.screen.SetActive(false);
    EXPECT_FALSE(sequencer.IsRunning());
    world.screen.SetActive(true);
    sequencer.RunSequence();
    EXPECT_TRUE(sequencer.IsRunning());
    // The run that was cut short had already set opened, so the next request closes instead of
    // opening again.
    EXPECT_FALSE(sequencer.opened);
}

TEST_F(SequencerTest, ScreenFindsItsOpeningAndClosingSequencers) {
    Sequencer& start = TwoSteps();
    auto& end = world.screen.AddComponent<Sequencer>(SequencerType::END);
    EXPECT_EQ(Sequencer::FindOnObject(world.screen, SequencerType::START), &start);
    EXPECT_EQ(Sequencer::FindOnObject(world.screen, SequencerType::END), &end);
    // A type with no sequencer on the widget gives null, so callers have to check the result
    // before they run it.
    EXPECT_EQ(Sequencer::FindOnObject(world.screen, SequencerType::ANIMATION), nullptr);
}

} // namespace
} // namespace tavik
