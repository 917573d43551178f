/*
 * Runs the round's reward gauge inside a small scene and checks its countdown, penalties, bonuses,
 * reward marks and blinking. The fixture installs test content and builds the gauge; SetRound then
 * selects a round and its pattern in LevelsLoader's static state before handing the gauge its
 * rewards. From there a test acts on the gauge and moves time forward with Seconds. Round 0 is
 * played against a 60 second timer, round 1 for points that only penalties reduce.
 */
#include "round/GamePlayRewardsManager.h"

#include "content/LevelsLoader.h"
#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/HeightTween.h"
#include "platform/engine/ProgressBar.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "round/BonusesManager.h"
#include "round/GaugeLayout.h"
#include "shell/GamePlayBonusManager.h"
#include "tests/round/RoundTestContent.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

using testing::RoundTestContent;

// Time passes only when the scene is advanced, so tests covering a minute of play finish without
// waiting.
constexpr double FRAME = 1.0 / 60;

class GaugeTest : public ::testing::Test {
protected:
    GaugeTest() {
        // A pattern left by an earlier test points into the content replaced here.
        LevelsLoader::CurrentRoundPattern = {};
        LevelsLoader::SetStandardLD(RoundTestContent::Make());
        // Set again for each test, so the points that a penalty case writes into CurrentSequence
        // do not reach the next one.
        LevelsLoader::CurrentSequence = LevelsLoader::LD->sequences[0];
        gauge.SetSize(160, 860);
        GaugeLayout::Build(gauge);
        scene.Advance(FRAME);
    }
    // The index is static and would otherwise stay at the last round used, for tests that run
    // later in the same process.
    ~GaugeTest() override { LevelsLoader::CurrentRoundIndex = 0; }

    // Prepares the gauge for quiz round `index` of the level.
    void SetRound(int index, const RewardPattern* pattern = nullptr) {
        // The index and the pattern must be in place before Set is called, since the gauge takes
        // its mode and its maximum from the current round.
        LevelsLoader::CurrentRoundIndex = index;
        const int patternId =
            LevelsLoader::CurrentSequence.quizzList[static_cast<std::size_t>(index)];
        LevelsLoader::CurrentRoundPattern =
            CurrentRoundPattern(*LevelsLoader::LD->FindQuizzPattern(patternId));
        gauge.StopTimer();
        gauge.Set(pattern != nullptr ? *pattern : LevelsLoader::LD->rewards[0]);
        scene.Advance(FRAME);
    }
    void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame. Without it, a quotient a hair under 15 for 0.25
        // seconds would be cut to 14 frames.
        for (int i = 0; i < static_cast<int>(seconds / FRAME + 0.5); ++i) {
            scene.Advance(FRAME);
        }
    }
    float BarHeight() const { return gauge.progressBarBackground->Height(); }
    Sprite& Icon(std::size_t tick) const {
        return *dynamic_cast<Sprite*>(gauge.ticks[tick]->Child(0));
    }

    // The order of these members matters: the scene is built on the clock, and the gauge is a
    // child of the scene's root.
    GameClock clock;
    Scene scene{clock};
    GamePlayRewardsManager& gauge = scene.Root().AddChild<GamePlayRewardsManager>("RewardsManager");
};

TEST_F(GaugeTest, TheTimerCountsDownInGameTime) {
    SetRound(0);
    EXPECT_EQ(gauge.timerMax, 60);
    EXPECT_FLOAT_EQ(gauge.GetPercent(), 1);
    gauge.StartTimer();
    Seconds(15);
    EXPECT_NEAR(gauge.currentTimer, 45, 0.05);
    // 45 of 60 seconds are left, which is 0.75 of the bar.
    EXPECT_NEAR(gauge.RoundProgressBar->Value(), 0.75, 0.002);

    clock.SetTimeScale(0.5);
    // At half speed, ten seconds of frames take only five off the timer, from 45 to 40.
    Seconds(10);
    EXPECT_NEAR(gauge.currentTimer, 40, 0.05);
    clock.SetTimeScale(0);
    Seconds(10);
    EXPECT_NEAR(gauge.currentTimer, 40, 0.05);
    clock.SetTimeScale(1);

    gauge.pauseTimer = true;
    Seconds(5);
    EXPECT_NEAR(gauge.currentTimer, 40, 0.05);
    // The timer is stopped before another frame passes, so from here on the stop alone holds it at
    // 40, not the pause.
    gauge.UnpauseTimerAfterAlert();
    gauge.StopTimer();
    Seconds(5);
    EXPECT_NEAR(gauge.currentTimer, 40, 0.05);
}

TEST_F(GaugeTest, PointsModeHoldsStillWithoutPenalties) {
    SetRound(1);
    gauge.StartTimer();
    Seconds(30);
    EXPECT_EQ(gauge.currentPoints, 100);
    EXPECT_EQ(gauge.GetNbPoints(), 100);
    EXPECT_FLOAT_EQ(gauge.GetPercent(), 1);
}

struct PenaltyCase {
    const char* name;
    int roundIndex;
    // The round's full score. In points mode it is also the full gauge from which penalties are
    // worked out.
    int roundPoints;
    // After each penalty: the timer's seconds or the points.
    std::vector<float> after;
};

void PrintTo(const PenaltyCase& c, std::ostream* out) {
    *out << c.name;
}

class GaugePenalty : public GaugeTest, public ::testing::WithParamInterface<PenaltyCase> {};

TEST_P(GaugePenalty, TakesTheLevelsShareOfTheFullGaugeOverHalfASecond) {
    const PenaltyCase& c = GetParam();
    // Written before SetRound, so that the gauge is prepared with this case's points.
    LevelsLoader::CurrentSequence.pointsList.quizzPoints[static_cast<std::size_t>(c.roundIndex)] =
        c.roundPoints;
    SetRound(c.roundIndex);
    const bool timer = gauge.IsTimerMode();
    if (timer) {
        gauge.StartTimer();
    }
    for (float expected : c.after) {
        gauge.AddPenalty();
        Seconds(0.25);
        EXPECT_TRUE(gauge.IsPenaltyRunning());
        // The countdown stands still while the penalty is taken.
        EXPECT_FALSE(gauge.runningTime);
        // The two waits add up to 0.55 seconds, just past the half second a penalty takes.
        Seconds(0.3);
        EXPECT_FALSE(gauge.IsPenaltyRunning());
        EXPECT_EQ(gauge.runningTime, timer);
        if (timer) {
            // The timer runs again for the last few frames waited.
            EXPECT_NEAR(gauge.currentTimer, expected, 0.2);
        } else {
            EXPECT_EQ(static_cast<float>(gauge.currentPoints), expected);
        }
    }
    const float full = timer ? 60.0f : static_cast<float>(c.roundPoints);
    // The looser tolerance in timer mode, 0.004 of 60 seconds or 0.24 seconds, allows for the
    // frames in which the countdown has resumed.
    EXPECT_NEAR(gauge.GetPercent(), c.after.back() / full, timer ? 0.004 : 1e-6);
}

// Each penalty is a share of the full gauge, not of what is left, so its size stays the same: with
// 9 points it takes 4 each time, going 5, 1, -3. Halves go to the even neighbour, which is why 15
// loses 8 and not 7.
INSTANTIATE_TEST_SUITE_P(Cases, GaugePenalty,
                         ::testing::Values(
                             // 10 % of 60 s: 6 s each.
                             PenaltyCase{"TimerLosesSixSeconds", 0, 150, {54, 48}},
                             PenaltyCase{"PointsLoseHalf", 1, 100, {50, 0}},
                             // 50 % of 9 is 4.5, rounded to the even 4.
                             PenaltyCase{"HalfPointRoundsToEvenDown", 1, 9, {5, 1, -3}},
                             // 50 % of 15 is 7.5, rounded to the even 8.
                             PenaltyCase{"HalfPointRoundsToEvenUp", 1, 15, {7, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three penalties of 50 take 100 points to -50. The points and the percentage keep the negative
// value, and only the bar stops at 0.
TEST_F(GaugeTest, TheLevelIsNotClampedBelowZero) {
    SetRound(1);
    for (int i = 0; i < 3; ++i) {
        gauge.AddPenalty();
        Seconds(0.6);
    }
    EXPECT_EQ(gauge.currentPoints, -50);
    EXPECT_FLOAT_EQ(gauge.GetPercent(), -0.5f);
    EXPECT_EQ(gauge.GetNbPoints(), -50);
    EXPECT_FLOAT_EQ(gauge.RoundProgressBar->Value(), 0);
}

TEST_F(GaugeTest, TimerPointsFollowTheTimeLeft) {
    SetRound(0);
    ASSERT_EQ(gauge.nbPointsMax, 150);
    // Points are the maximum times the share of time left: 150 * 30 / 60 is 75. With half a second
    // left the product is 1.25, and 1 point is given.
    for (const auto& [left, points] :
         {std::pair{30.0f, 75}, {20.0f, 50}, {60.0f, 150}, {0.5f, 1}}) {
        gauge.currentTimer = left;
        EXPECT_EQ(gauge.GetNbPoints(), points) << left;
    }
}

TEST_F(GaugeTest, AStoppedTimerIsNotRestartedByAPenaltyEndingLater) {
    SetRound(0);
    gauge.StartTimer();
    gauge.AddPenalty();
    Seconds(0.2);
    // The stop falls inside the half second of the penalty. The end of a penalty normally sets the
    // countdown going again, and here it must not.
    gauge.StopTimer();
    Seconds(1);
    EXPECT_FALSE(gauge.runningTime);
    const float left = gauge.currentTimer;
    Seconds(2);
    EXPECT_FLOAT_EQ(gauge.currentTimer, left);
}

TEST_F(GaugeTest, TicksStandAtTheRewardSteps) {
    SetRound(1);
    ASSERT_EQ(gauge.ticks.size(), 3u);
    const float height = BarHeight();
    ASSERT_GT(height, 100);
    for (std::size_t i = 0; i < 3; ++i) {
        // A step's percentage is the height of its mark as a share of the bar, so a step at 50
        // would stand halfway up.
        const float percent = static_cast<float>(gauge.reward.rewardStep[i].percentStep);
        EXPECT_NEAR(gauge.ticks[i]->LocalPosition().y, percent / 100 * height, 1e-3) << i;
    }
    EXPECT_EQ(Icon(0).SpriteName(), "icon_jaugebonus_clef");
    EXPECT_EQ(Icon(0).Type(), SpriteType::Tiled);
    EXPECT_EQ(Icon(1).SpriteName(), "icon_jaugebonus_clef");
    EXPECT_EQ(Icon(1).Type(), SpriteType::Simple);
    // A step the gauge has no picture for keeps the template's.
    EXPECT_EQ(Icon(2).SpriteName(), "heart");
    EXPECT_FLOAT_EQ(Icon(1).Height(), GamePlayRewardsManager::TICK_ICON_HEIGHT);

    // The marks follow a bar that changes size.
    gauge.SetHeight(gauge.Height() / 2);
    scene.Advance(FRAME);
    scene.Advance(FRAME);
    // The first step of the default rewards lies at 90 percent.
    EXPECT_NEAR(gauge.ticks[0]->LocalPosition().y, 0.9f * BarHeight(), 1e-3);
}

// Steps at 60 and 55 are 5 percent of the bar apart, closer than CLOSE_ICON_GAP, so the second
// icon moves down by exactly the missing distance. The third, 35 percent further down, has room
// enough and stays put.
TEST_F(GaugeTest, CloseStepsMoveTheLowerIconUnderTheUpperTick) {
    RewardPattern close;
    close.id = 9;
    close.rewardStep = {
        {1, "bonus", 0, 0, 60, 0}, {2, "1key", 0, 0, 55, 0}, {3, "1life", 0, 0, 20, 0}};
    SetRound(1, &close);
    const float distance = 0.05f * BarHeight();
    const float templateY = Icon(0).LocalPosition().y;
    EXPECT_EQ(Icon(0).SpriteName(), "icon_jaugebonus_cadeau1");
    EXPECT_NEAR(Icon(1).LocalPosition().y,
                templateY - (GamePlayRewardsManager::CLOSE_ICON_GAP - distance), 1e-3);
    // Far enough apart: left where the template puts it.
    EXPECT_FLOAT_EQ(Icon(2).LocalPosition().y, templateY);
}

struct BlinkCase {
    const char* name;
    float secondsLeft;
    bool blinking;
};

void PrintTo(const BlinkCase& c, std::ostream* out) {
    *out << c.name;
}

class GaugeBlink : public GaugeTest, public ::testing::WithParamInterface<BlinkCase> {};

TEST_P(GaugeBlink, BlinksBetweenTheBestStepAndATenthAboveIt) {
    const BlinkCase& c = GetParam();
    RewardPattern steps;
    steps.id = 9;
    // The best step, 60 percent, lies at 36 seconds, and a tenth of the gauge above it is 42
    // seconds. Blinking is therefore expected at 40 and 36.2 seconds, but not at 45, 35 or 10.
    steps.rewardStep = {{1, "1key", 0, 0, 60, 0}, {2, "1life", 0, 0, 30, 0}};
    SetRound(0, &steps);
    gauge.StartTimer();
    // Down through the levels above the one asked, as a round would go.
    Seconds(60 - c.secondsLeft);
    EXPECT_EQ(gauge.ForegroundSpriteTweenAlpha->IsEnabled(), c.blinking);
    if (c.blinking) {
        EXPECT_EQ(gauge.ForegroundSpriteTweenAlpha->Style(), TweenStyle::PingPong);
    } else {
        // The extra half second keeps these cases outside the band, as 45 only falls to 44.5, and
        // the bar must then be fully opaque.
        Seconds(0.5);
        EXPECT_FLOAT_EQ(gauge.RoundProgressBar->Foreground()->Alpha(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GaugeBlink,
                         ::testing::Values(BlinkCase{"AboveTheBand", 45, false},
                                           BlinkCase{"InTheBand", 40, true},
                                           BlinkCase{"JustAboveTheStep", 36.2f, true},
                                           BlinkCase{"BelowTheStep", 35, false},
                                           BlinkCase{"FarBelow", 10, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GaugeTest, StoppingTheTimerStopsTheBlink) {
    SetRound(0);
    gauge.StartTimer();
    Seconds(1);
    // The default rewards have their best step at 90 percent, or 54 seconds, so the gauge already
    // blinks with 59 seconds left.
    ASSERT_TRUE(gauge.ForegroundSpriteTweenAlpha->IsEnabled());
    gauge.StopTimer();
    // Checked without advancing a frame: StopTimer itself must end the blink and restore the
    // opacity.
    EXPECT_FALSE(gauge.ForegroundSpriteTweenAlpha->IsEnabled());
    EXPECT_FLOAT_EQ(gauge.RoundProgressBar->Foreground()->Alpha(), 1);
}

TEST_F(GaugeTest, TheTimeBonusGivesTheFullTimeUpToTheRoundsLimit) {
    BonusesManager bonuses;
    Button& button = scene.Root().AddChild<Button>("BonusTime");
    Sprite& picture = button.AddChild<Sprite>("Icon");
    auto& bonus = button.AddComponent<GamePlayBonusManager>(button, picture, bonuses);
    bonus.SetBonus({1, 0});
    // Entered in the manager's list so that the gauge can reach this button and switch it off once
    // the round's limit is used up.
    bonuses.GPBonusManager.push_back(&bonus);

    SetRound(0);
    gauge.StartTimer();
    Seconds(20);
    // PauseTimer applies the time bonus and returns whether it took effect: the 40 seconds left go
    // back to 60.
    EXPECT_TRUE(gauge.PauseTimer());
    EXPECT_FLOAT_EQ(gauge.currentTimer, 60);
    // The round allows one: its button goes off, and a second try is refused.
    EXPECT_FALSE(bonus.IsBonusEnabled());
    // Waits out the one second cooldown, so the refusal that follows can only come from the
    // round's limit.
    Seconds(1.1);
    EXPECT_FALSE(gauge.PauseTimer());
}

TEST_F(GaugeTest, RefillIsRefusedOnAFullGaugeAndStartsTheCooldownAnyway) {
    SetRound(1);
    EXPECT_FALSE(gauge.RefillGauge());
    EXPECT_TRUE(gauge.isBonusInCooldown);
    Seconds(0.9);
    EXPECT_TRUE(gauge.isBonusInCooldown);
    Seconds(0.2);
    EXPECT_FALSE(gauge.isBonusInCooldown);

    gauge.AddPenalty();
    // The penalty has to finish first, so that the refill starts from a settled 50 points.
    Seconds(0.6);
    ASSERT_EQ(gauge.currentPoints, 50);
    EXPECT_TRUE(gauge.RefillGauge());
    EXPECT_EQ(gauge.currentPoints, 100);
    EXPECT_FLOAT_EQ(gauge.RoundProgressBar->Value(), 1);
}

TEST_F(GaugeTest, TickIconsShrinkWithTheKeyboardAndComeBack) {
    SetRound(1);
    const float height = Icon(1).Height();
    gauge.Shrink();
    // Shrinking is animated, so the height is read only after some frames have passed.
    Seconds(0.4);
    EXPECT_LT(Icon(1).Height(), height);
    gauge.UnShrink();
    Seconds(0.4);
    EXPECT_FLOAT_EQ(Icon(1).Height(), height);
}

} // namespace
} // namespace tavik
