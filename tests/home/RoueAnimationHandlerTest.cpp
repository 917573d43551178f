/*
 * Checks two functions of the wheel's animation that need no scene: the order in which segments
 * are hidden and the texts that announce a gain.
 */
#include "home/RoueAnimationHandler.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

using Steps = std::vector<std::vector<int>>;

TEST(RoueAnimationHandlerTest, SegmentsGoFromTheOppositeOneAroundBothSidesToTheGain) {
    // Gain 0 of 8 starts at segment 4, then takes one from each side per step; the last step names
    // the gain twice. For gain 6 the start is (6 + 4) % 8 = 2.
    EXPECT_EQ(RoueAnimationHandler::HidingOrder(0, 8),
              (Steps{{4}, {5, 3}, {6, 2}, {7, 1}, {0, 0}}));
    EXPECT_EQ(RoueAnimationHandler::HidingOrder(6, 8),
              (Steps{{2}, {3, 1}, {4, 0}, {5, 7}, {6, 6}}));
}

TEST(RoueAnimationHandlerTest, ResultTextsSayTheGain) {
    using Texts = std::pair<std::string, std::string>;
    EXPECT_EQ(RoueAnimationHandler::ResultTexts({"k", "k", 10, 3, RoueData::KEYS}),
              (Texts{"Vous avez\ngagné", "3 Clés"}));
    EXPECT_EQ(RoueAnimationHandler::ResultTexts({"b", "b", 10, 2, 4}),
              (Texts{"Vous avez\ngagné", "2 Bonus"}));
    EXPECT_EQ(RoueAnimationHandler::ResultTexts({"n", "n", 10, 0, -3}),
              (Texts{"Vous n'avez\nrien gagné", "Dommage"}));
}

} // namespace
} // namespace tavik
