/*
 * Evaluates animation curves at chosen times, then samples whole curves to compare the results
 * with their reported bounds, and finally inserts a key into an existing curve. A key is written
 * as time, value, incoming slope and outgoing slope, so the fourth number of one key and the third
 * of the next shape the segment between them. The expected values are worked out by hand from
 * cubic Hermite segments.
 */
#include "platform/engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace tavik {
namespace {

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
};

// Takes its curve, time and expected value from a CurveCase, so a new case needs only a row in the
// table below.
class AnimationCurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(AnimationCurveTest, Evaluates) {
    const CurveCase& c = GetParam();
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f);
}

const float INF = std::numeric_limits<float>::infinity();

// Outside the keys the end values hold: time -1 gives 0 and time 2 gives 1. With zero slopes the
// middle of a segment is the mean of its keys, so 0.75 between 1.2 and 1 gives 1.1. An infinite
// slope holds the earlier key's value, hence 0 at 0.9.
INSTANTIATE_TEST_SUITE_P(
    Keys, AnimationCurveTest,
    ::testing::Values(
        CurveCase{"LinearMiddle", AnimationCurve::Linear(), 0.25f, 0.25f},
        CurveCase{"ClampedBefore", AnimationCurve::Linear(), -1, 0},
        CurveCase{"ClampedAfter", AnimationCurve::Linear(), 2, 1},
        CurveCase{"EaseInOutIsSmoothstep", AnimationCurve::EaseInOut(), 0.25f,
                  3 * 0.0625f - 2 * 0.015625f},
        CurveCase{"EaseInIsSquare", AnimationCurve::EaseIn(), 0.5f, 0.25f},
        CurveCase{"EaseOut", AnimationCurve::EaseOut(), 0.5f, 0.75f},
        CurveCase{"Constant", AnimationCurve::Constant(0.4f), 0.7f, 0.4f},
        // Three keys, flat in the middle: an overshoot to 1.2 at 0.5, back to 1.
        CurveCase{"MiddleKeyIsHit",
                  AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}}), 0.5f, 1.2f},
        CurveCase{"SecondSegmentUsesItsOwnKeys",
                  AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}}), 0.75f, 1.1f},
        // Tangents scale with the segment: from (0,0) slope 2 to (2,0) slope 0 at t=1:
        // h10·span·m0 = 0.125·2·2 = 0.5.
        CurveCase{"TangentsScaleWithSpan", AnimationCurve({{0, 0, 0, 2}, {2, 0, 0, 0}}), 1, 0.5f},
        CurveCase{"InfiniteTangentSteps", AnimationCurve({{0, 0, 0, INF}, {1, 1, INF, 0}}), 0.9f,
                  0},
        CurveCase{"UnsortedKeysAreSorted", AnimationCurve({{1, 1, 1, 1}, {0, 0, 1, 1}}), 0.5f,
                  0.5f},
        CurveCase{"NoKeysGiveZero", AnimationCurve(std::vector<Keyframe>{}), 0.5f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Sleeping loops are kept awake wherever the curve may take them: its bounds must never be
// narrower than the values it gives between 0 and 1.
TEST(AnimationCurveBounds, HoldEveryValueFromZeroToOneAndAreTightForPlainEasings) {
    const struct {
        const char* name;
        AnimationCurve curve;
        // When true, the bounds must equal the sampled extremes; otherwise they may be wider, but
        // still not narrower.
        bool tight;
    } curves[] = {
        {"Linear", AnimationCurve::Linear(), true},
        {"EaseInOut", AnimationCurve::EaseInOut(), true},
        {"EaseIn", AnimationCurve::EaseIn(), false},
        {"Overshoots", AnimationCurve({{0, 0, 0, 5}, {1, 1, 5, 0}}), false},
        {"Undershoots", AnimationCurve({{0, 0, -4, -4}, {0.6f, 0.5f, 0, 0}, {1, 1, 0, 0}}), false},
        {"KeysOutsideZeroToOne", AnimationCurve({{-1, 3, 0, 0}, {2, -2, 0, 0}}), false},
        {"Steps", AnimationCurve({{0, 0.2f, 0, INF}, {1, 0.8f, INF, 0}}), true},
    };
    for (const auto& c : curves) {
        SCOPED_TRACE(c.name);
        const auto [low, high] = c.curve.Bounds();
        // Starting from a real value of the curve keeps both extremes right even for a curve that
        // never reaches 0.
        float seenLow = c.curve.Evaluate(0);
        float seenHigh = seenLow;
        // Dividing by 1000 hits both ends exactly. "Steps" needs that, as it holds 0.2 until its
        // last key and shows 0.8 only at i = 1000.
        for (int i = 0; i <= 1000; ++i) {
            const float value = c.curve.Evaluate(static_cast<float>(i) / 1000);
            seenLow = std::min(seenLow, value);
            seenHigh = std::max(seenHigh, value);
        }
        EXPECT_LE(low, seenLow);
        EXPECT_GE(high, seenHigh);
        if (c.tight) {
            EXPECT_FLOAT_EQ(low, seenLow);
            EXPECT_FLOAT_EQ(high, seenHigh);
        }
    }
}

TEST(AnimationCurveKeys, AddKeyKeepsTimeOrder) {
    AnimationCurve curve({{0, 0, 0, 0}, {1, 1, 0, 0}});
    // Its time lies between the two existing keys, so appending it without sorting would leave it
    // at index 2.
    curve.AddKey({0.5f, 5, 0, 0});
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[1].time, 0.5f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 5, 1e-6f);
}

} // namespace
} // namespace tavik
