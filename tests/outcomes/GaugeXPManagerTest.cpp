/*
 * Fills the reward gauge on a hand-driven clock and checks the stored record, the bar, the flashes
 * and the points left against each other. GaugeFill writes a starting record, Init shows it on the
 * bar, FillGauge adds points, and Step lets the bar catch up. The record changes at once in
 * FillGauge, whereas the bar, the announced points and the finish callback follow over the frames.
 * A test therefore has to call Init before FillGauge, and step before it reads anything animated.
 */
#include "outcomes/GaugeXPManager.h"

#include "platform/LogCapture.h"
#include "platform/engine/AlphaTween.h"
#include "platform/engine/Panel.h"
#include "platform/engine/ProgressBar.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/i18n/Localization.h"
#include "presentation/FXManager.h"
#include "services/TranslationManager.h"
#include "tests/outcomes/OutcomesWorld.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace tavik {
namespace {

// Cases print as their names in test reports.
template <typename Case>
requires requires(const Case& c) {
    c.name;
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

using Data = RewardGaugeManager::RewardGaugeData;

// Compared with whole log lines, so a change to the effect's name or to the log wording makes the
// flash counts drop to 0.
constexpr const char* FLASH_LAUNCH = "[FXManager] Launch : PFX_FlashIN_SHOT01";

// An end screen's gauge: the bar, the gift's glow and the gift picture the flash shows on, with
// the game's reward managers behind them and time moved by hand in frames of 0.01 s.
class GaugeFill {
public:
    // The stored record has to be in place before Init, which reads it to set the bar.
    explicit GaugeFill(Data stored) {
        world.gauge.rewardGaugeData = stored;
        bar.SetSize(800, 60);
        glow.SetAlpha(0);
        glowTween.SetStyle(TweenStyle::PingPong);
        glowTween.SetDuration(0.4);
        // Registered under `this` so the destructor can remove it. The event is static and would
        // otherwise keep a callback into a destroyed fixture.
        TranslationManager::OnTranslationParamUpdated.Add(this, [this](const std::string& name) {
            if (name == "XP POINTS") {
                // Reads the value at the moment of the announcement, so the driver must update
                // LeftPoints before it raises the event.
                announced.push_back(driver.LeftPoints);
            }
        });
        driver.cadeauTween = &glowTween;
        scene.Advance(0.01);
    }
    ~GaugeFill() { TranslationManager::OnTranslationParamUpdated.Remove(this); }

    void Init() {
        // Counting the calls, rather than setting a flag, also catches a fill that reports its end
        // twice.
        driver.InitGauge(
            &bar, [this] { ++finished; }, &gift);
    }
    void Step(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.01 + 0.5); ++i) {
            scene.Advance(0.01);
        }
    }
    int Flashes() const {
        const auto lines = log.Texts(LogLevel::Info);
        return static_cast<int>(std::count(lines.begin(), lines.end(), FLASH_LAUNCH));
    }
    // Searched anew on each call and null once the effect has gone, so callers should not keep the
    // pointer across steps.
    ParticleEmitter* Burn() const { return bar.FindAs<ParticleEmitter>("PFX_ChronoBurn_LOOP01"); }

    // Built in this order: the scene needs the world's clock, the nodes need `ui`, and the tween
    // needs `glow`.
    testing::OutcomesWorld world;
    Scene scene{world.services.gameClock};
    Panel& ui = scene.Root().AddChild<Panel>("UI");
    FXManager& effects = ui.AddChild<FXManager>("FXManager");
    ProgressBar& bar = ui.AddChild<ProgressBar>("Bar");
    Sprite& gift = ui.AddChild<Sprite>("Gift");
    Sprite& glow = ui.AddChild<Sprite>("Glow");
    AlphaTween& glowTween = glow.AddComponent<AlphaTween>(0.0f, 1.0f, 0.4);
    GaugeXPManager& driver = ui.AddChild<GaugeXPManager>("GaugeXPManager");
    LogCapture log;
    int finished = 0;
    std::vector<int> announced;
};

// The displayed parameter follows the driver: 304 at first, 304 - 300 = 4 after the fill, and no
// value once the driver's parent is inactive.
TEST(GaugeXPManagerTest, XpPointsReadsTheDriverMostRecentlyEnabled) {
    GaugeFill fill({0, 0, 304, 0});
    Localization kit;
    TranslationManager translations(kit);
    fill.Init();
    EXPECT_EQ(translations.GetParameterValue("XP POINTS"), "304");
    fill.driver.FillGauge(300);
    fill.Step(3);
    EXPECT_EQ(translations.GetParameterValue("XP POINTS"), "4");
    fill.ui.SetActive(false);
    EXPECT_EQ(translations.GetParameterValue("XP POINTS"), std::nullopt);
}

TEST(GaugeXPManagerTest, InitShowsTheStoredGauge) {
    GaugeFill fill({300, 0, 304, 0});
    fill.Init();
    EXPECT_FLOAT_EQ(fill.bar.Value(), 300.0f / 304.0f);
    EXPECT_EQ(fill.driver.LeftPoints, 4);
    EXPECT_EQ(fill.announced, (std::vector<int>{4}));
    EXPECT_EQ(GaugeXPManager::instance, &fill.driver);
}

// Data lists the points, the level, the level's end and the previous level's end. The expected bar
// is the share of the current level: for {310, 1, 620, 304} it is (310 - 304) / (620 - 304) =
// 6/316, with 620 - 310 = 310 points left.
struct FillCase {
    const char* name;
    Data stored;
    int points;
    Data after;
    float bar;
    bool levelUp;
    int flashes;
    int leftPoints;
};

class GaugeFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(GaugeFillTest, RecordAtOnceThenTheBarAcrossItsLevels) {
    const auto& c = GetParam();
    GaugeFill fill(c.stored);
    fill.Init();
    fill.driver.FillGauge(c.points);
    EXPECT_EQ(fill.driver.willLevelUp, c.levelUp);
    // Known before the bar moves; a fill with nothing to show ends on its first step.
    EXPECT_EQ(fill.driver.IsFilling(), c.points > 0);

    // Ample time even for the row that crosses three levels.
    fill.Step(12);
    EXPECT_EQ(fill.finished, 1);
    EXPECT_FALSE(fill.driver.IsFilling());
    EXPECT_EQ(RewardGaugeManager::GetDatas(), c.after);
    EXPECT_NEAR(fill.bar.Value(), c.bar, 1e-5);
    // `willLevelUp` is known as soon as the fill is asked for; `hasLevelUp` is checked once the
    // bar has finished.
    EXPECT_EQ(fill.driver.hasLevelUp, c.flashes > 0);
    EXPECT_EQ(fill.Flashes(), c.flashes);
    EXPECT_EQ(fill.driver.LeftPoints, c.leftPoints);
    EXPECT_EQ(fill.announced.back(), c.leftPoints);
    EXPECT_EQ(fill.glowTween.IsEnabled(), c.flashes > 0);
    // The animation's counters must be back at zero, ready for another fill.
    EXPECT_EQ(fill.driver.currentTime, 0.0f);
    EXPECT_EQ(fill.driver.startPercent, 0.0f);
}

// 1000 points pass the ends of levels 0, 1 and 2, hence three flashes, and stop 1000 - 938 = 62
// points into a level 321 wide. With exactly 304 points the record is already at level 1 and the
// bar at 0, while the points left read 0.
INSTANTIATE_TEST_SUITE_P(
    Fills, GaugeFillTest,
    ::testing::Values(
        FillCase{"NewPlayerThreeHundred",
                 {0, 0, 304, 0},
                 300,
                 {300, 0, 304, 0},
                 300.0f / 304,
                 false,
                 0,
                 4},
        FillCase{"TenMoreCrossLevelZero",
                 {300, 0, 304, 0},
                 10,
                 {310, 1, 620, 304},
                 6.0f / 316,
                 true,
                 1,
                 310},
        FillCase{"ThousandAtOnceCrossesThreeLevels",
                 {0, 0, 304, 0},
                 1000,
                 {1000, 3, 1259, 938},
                 62.0f / 321,
                 true,
                 3,
                 259},
        FillCase{"ExactlyTheLevelEnd", {0, 0, 304, 0}, 304, {304, 1, 620, 304}, 0, true, 1, 0},
        FillCase{"CrossingOnTheLastCurveStep",
                 {0, 0, 304, 0},
                 305,
                 {305, 1, 620, 304},
                 1.0f / 316,
                 true,
                 1,
                 315},
        FillCase{
            "NothingToAdd", {310, 1, 620, 304}, 0, {310, 1, 620, 304}, 6.0f / 316, false, 0, 310}),
    [](const auto& info) { return info.param.name; });

// 152 of 304 points is half the bar. Fifty steps of 0.05 s take 2.5 s, so the bar is near 0.25 at
// 1.25 s, still moving at 2.45 s and finished by 2.6 s.
TEST(GaugeXPManagerTest, AFillWithinALevelTakesFiftySteps) {
    GaugeFill fill({0, 0, 304, 0});
    fill.Init();
    fill.driver.FillGauge(152);
    fill.Step(1.25);
    EXPECT_NEAR(fill.bar.Value(), 0.25f, 0.02f);
    fill.Step(1.2);
    EXPECT_EQ(fill.finished, 0);
    fill.Step(0.15);
    EXPECT_EQ(fill.finished, 1);
    EXPECT_FLOAT_EQ(fill.bar.Value(), 0.5f);
}

TEST(GaugeXPManagerTest, LeftPointsCountDownWithTheBar) {
    GaugeFill fill({0, 0, 304, 0});
    fill.Init();
    fill.driver.FillGauge(300);
    fill.Step(1.3);
    // Half-way along the curve half the points are shown; never fewer than the record's 4.
    EXPECT_GT(fill.driver.LeftPoints, 100);
    EXPECT_LT(fill.driver.LeftPoints, 200);
    fill.Step(2);
    EXPECT_EQ(fill.driver.LeftPoints, 4);
    // Read backwards the list must not decrease, so the announced points never rise during the
    // fill; equal neighbours are allowed.
    EXPECT_TRUE(std::is_sorted(fill.announced.rbegin(), fill.announced.rend()));
}

TEST(GaugeXPManagerTest, BurnFollowsTheFilledEndAndGoesWhenDone) {
    GaugeFill fill({0, 0, 304, 0});
    fill.Init();
    fill.driver.FillGauge(152);
    // The effect is there as soon as the fill is asked for, before any frame has run.
    ASSERT_NE(fill.Burn(), nullptr);
    fill.Step(1.0);
    ParticleEmitter* burn = fill.Burn();
    ASSERT_NE(burn, nullptr);
    // The bar is 800 wide and centred on 0, so its filled end lies at -400 + 800 * value; a value
    // of 0.25 gives -200.
    EXPECT_NEAR(burn->LocalPosition().x, -400 + 800 * fill.bar.Value(), 0.01);
    EXPECT_FLOAT_EQ(burn->LocalPosition().y, 0);
    fill.Step(2);
    EXPECT_EQ(fill.finished, 1);
    // The effect outlives the fill for a while, so its removal is checked only after some more
    // seconds.
    fill.Step(5);
    EXPECT_EQ(fill.Burn(), nullptr);
}

TEST(GaugeXPManagerTest, HasLevelUpStaysUntilClearedAndTheGlowResets) {
    GaugeFill fill({300, 0, 304, 0});
    fill.Init();
    fill.driver.FillGauge(10);
    fill.Step(4);
    ASSERT_TRUE(fill.driver.hasLevelUp);
    fill.Init();
    // 310 + 5 = 315 stays below 620, so this fill crosses nothing. `willLevelUp` is worked out
    // afresh for it, while `hasLevelUp` keeps the result of the earlier one.
    fill.driver.FillGauge(5);
    fill.Step(4);
    EXPECT_TRUE(fill.driver.hasLevelUp);
    EXPECT_FALSE(fill.driver.willLevelUp);
    // Stopping the tween alone could leave the glow half lit, so the reset must also bring its
    // alpha back to 0.
    fill.driver.ResetCadeauTween();
    EXPECT_FALSE(fill.glowTween.IsEnabled());
    EXPECT_EQ(fill.glow.Alpha(), 0.0f);
}

TEST(GaugeXPManagerTest, DeactivatingTheScreenStopsTheFill) {
    GaugeFill fill({0, 0, 304, 0});
    fill.Init();
    fill.driver.FillGauge(100);
    fill.Step(0.5);
    fill.ui.SetActive(false);
    fill.Step(4);
    EXPECT_EQ(fill.finished, 0);
    EXPECT_FALSE(fill.driver.IsFilling());
    // The points were recorded when the fill was asked for, so leaving the screen early loses none
    // of them, even though the finish callback never runs.
    EXPECT_EQ(RewardGaugeManager::GetDatas().currentPoints, 100);
}

// On the eased curve the last step of a fill reads just past the curve's end; a level crossed
// there leaves almost no curve for the next level's segment, which must still end.
TEST(GaugeXPManagerTest, CrossingAtTheCurvesEndStillFinishes) {
    const auto thresholds = RewardGaugeManager::BuildThresholds();
    const int level = 60;
    // Starts exactly at the beginning of level 60, whose range runs from `thresholds[59]` to
    // `thresholds[60]`.
    const Data stored{thresholds[level - 1], level, thresholds[level], thresholds[level - 1]};
    // The level must be this wide so that the one point beyond its end is less than 1/2000 of the
    // fill, which puts the crossing at the very end of the curve.
    ASSERT_GT(stored.currentLevelMaxPoint - stored.previousLevelMaxPoint, 2000);
    GaugeFill fill(stored);
    fill.world.gauge.animationFillingGauge = AnimationCurve::EaseInOut();
    fill.Init();
    // The width of the level plus one point: the fill crosses a single threshold and ends one
    // point into level 61, hence one flash and a bar close to 0.
    fill.driver.FillGauge(stored.currentLevelMaxPoint - stored.previousLevelMaxPoint + 1);
    fill.Step(12);
    EXPECT_EQ(fill.finished, 1);
    EXPECT_EQ(fill.Flashes(), 1);
    EXPECT_EQ(RewardGaugeManager::GetDatas().currentLevel, level + 1);
    EXPECT_LT(fill.bar.Value(), 0.01f);
}

} // namespace
} // namespace tavik
