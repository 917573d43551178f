/*
 * Drives a LevelGradientAnimationHandler through a progress bar and compares the colours it gives
 * two background sprites with its own LevelGradient. The fixture wires bar, handler and sprites
 * together, so that a bar change can reach PercentageChanged. Position tests call Initalize first,
 * since it sets the share of the bar that one gradient turn takes, and then read the result from
 * percentage.
 */
#include "shell/LevelGradientAnimationHandler.h"

#include "platform/engine/ProgressBar.h"
#include "platform/engine/Scene.h"
#include "shell/GradientBackground.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

// Alpha must be 1 whatever the expected colour carries; the other channels may differ by 1e-4.
void ExpectColor(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4) << what;
    EXPECT_FLOAT_EQ(actual.a, 1) << what;
}

class GradientTest : public ::testing::Test {
protected:
    GradientTest() {
        handler.ProgressBar = &bar;
        handler.GradientSpriteTop = &top;
        handler.GradientSpriteBot = &bottom;
        bar.OnValueChanged().Add(this, [this](float) { handler.PercentageChanged(); });
    }

    Color Band(float position) const { return handler.LevelGradient.Evaluate(position); }

    GameClock clock;
    Scene scene{clock};
    LevelGradientAnimationHandler& handler =
        scene.Root().AddChild<LevelGradientAnimationHandler>("Gradient");
    ProgressBar& bar = scene.Root().AddChild<ProgressBar>("Bar");
    GradientBackground& top = scene.Root().AddChild<GradientBackground>("Top");
    GradientBackground& bottom = scene.Root().AddChild<GradientBackground>("Bottom");
};

TEST_F(GradientTest, TheBandPassesThroughEveryStopAndThreeStopsSpanOneGradient) {
    ASSERT_EQ(handler.colors.size(), 24u);
    EXPECT_FLOAT_EQ(LevelGradientAnimationHandler::GRADIENT_RANGE, 0.125f);
    // Stop i sits at i / 24, so the last one is at 23 / 24 and three stops span 3 / 24 = 0.125.
    for (std::size_t i = 0; i < handler.colors.size(); ++i) {
        ExpectColor(Band(static_cast<float>(i) / 24), handler.colors[i],
                    "stop " + std::to_string(i));
    }
}

TEST_F(GradientTest, InitialisingPutsTheBarAtTheBottomOfTheMap) {
    // A start value other than 1 shows that Initalize itself moves the bar.
    bar.SetValue(0.3f, false);
    handler.Initalize(24);
    EXPECT_EQ(handler.nbOfLevel, 25);
    EXPECT_FLOAT_EQ(handler.percentPerLevel, 8.0f / 25);
    EXPECT_FLOAT_EQ(bar.Value(), 1);
    // 1 = three turns of 0.32 and 0.04 into the fourth.
    EXPECT_NEAR(handler.percentage, 1 - 0.04f / 0.32f, 1e-5);
}

struct BandCase {
    float bar;
    float position;
};

class GradientPositionTest : public GradientTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(GradientPositionTest, BothGradientsShowTheBandAroundThePosition) {
    const BandCase c = GetParam();
    handler.Initalize(24);
    bar.SetValue(c.bar, true);
    const float t = handler.percentage;
    EXPECT_NEAR(t, c.position, 1e-5);

    const float range = LevelGradientAnimationHandler::GRADIENT_RANGE;
    // Brings a position back onto the band by one turn: 1 + 0.125 gives 0.125, and 0.03125 - 0.125
    // gives 0.90625.
    const auto wrap = [](float x) { return x < 0 ? x + 1 : (x > 1 ? x - 1 : x); };
    ExpectColor(bottom.BottomColor(), Band(wrap(t - range)), "lower gradient, bottom");
    ExpectColor(bottom.TopColor(), Band(t), "lower gradient, top");
    ExpectColor(top.BottomColor(), Band(t), "upper gradient, bottom");
    ExpectColor(top.TopColor(), Band(wrap(t + range)), "upper gradient, top");
    ExpectColor(handler.GetMiddleColor(), Band(t - range / 2), "middle colour");
}

INSTANTIATE_TEST_SUITE_P(BarValues, GradientPositionTest,
                         ::testing::Values(BandCase{0, 1}, BandCase{0.16f, 0.5f},
                                           BandCase{0.32f, 1}, BandCase{0.4f, 0.75f},
                                           BandCase{0.63f, 0.03125f}, BandCase{1, 0.875f}));

} // namespace
} // namespace tavik
