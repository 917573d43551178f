/*
 * Checks how a wheel table is chosen for a level and how a number picks a gain from it. FindTable
 * returns a pointer into the list it was given, or null when no range holds the level. DrawGain
 * adds up the chances in order and returns the index of a gain. The remaining tests read the
 * shipped tables and malformed documents.
 */
#include "content/RoueOdds.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

RoueDataLevels Table(int min, int max, std::vector<float> chances) {
    RoueDataLevels table{min, max, {}};
    for (std::size_t i = 0; i < chances.size(); ++i) {
        // The index goes into the last field, so gains with equal chances still differ.
        table.roueData.push_back({"gain", "gain", chances[i], 1, static_cast<int>(i)});
    }
    return table;
}

struct DrawCase {
    const char* name;
    std::vector<float> chances;
    float r;
    std::size_t gain;
};

class RoueDrawTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(RoueDrawTest, TheFirstGainWhoseRunningSumReachesTheDraw) {
    const DrawCase& c = GetParam();
    EXPECT_EQ(RoueOdds::DrawGain(Table(0, 10, c.chances), c.r), c.gain);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, RoueDrawTest,
    ::testing::Values(
        DrawCase{"Zero", {25, 25, 50}, 0, 0}, DrawCase{"OnTheFirstSum", {25, 25, 50}, 25, 0},
        DrawCase{"JustPastTheFirstSum", {25, 25, 50}, 25.01f, 1},
        DrawCase{"OnTheSecondSum", {25, 25, 50}, 50, 1}, DrawCase{"Hundred", {25, 25, 50}, 100, 2},
        DrawCase{"AGainOfNoChanceIsSkipped", {25, 0, 75}, 25.5f, 2},
        DrawCase{"ChancesUnderAHundredGiveTheLastAboveTheirTotal", {20, 30}, 50.5f, 1},
        DrawCase{"ChancesUnderAHundredAtAHundred", {20, 30}, 100, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoueOddsTest, AnEmptyTableDrawsNothing) {
    EXPECT_EQ(RoueOdds::DrawGain(Table(0, 10, {}), 50), std::nullopt);
}

TEST(RoueOddsTest, TheLaterOfTwoTablesHoldingTheLevelIsUsed) {
    const std::vector<RoueDataLevels> tables{Table(0, 10, {100}), Table(5, 20, {50, 50}),
                                             Table(30, 40, {100})};
    // Both ends of a range count. Levels 5 and 10 lie in the first two tables and go to the later
    // one; 25 falls between 20 and 30.
    EXPECT_EQ(RoueOdds::FindTable(tables, 4), &tables[0]);
    EXPECT_EQ(RoueOdds::FindTable(tables, 5), &tables[1]);
    EXPECT_EQ(RoueOdds::FindTable(tables, 10), &tables[1]);
    EXPECT_EQ(RoueOdds::FindTable(tables, 20), &tables[1]);
    EXPECT_EQ(RoueOdds::FindTable(tables, 25), nullptr);
}

TEST(RoueOddsTest, TheShippedTablesReadAndCoverAnyLevel) {
    std::string error;
    const auto odds = RoueOdds::Load(std::string(TAVIK_SOURCE_DIR) + "/assets/content", error);
    ASSERT_TRUE(odds) << error;
    for (int level : {0, 5, 6, 23, 99, 1999, 100000}) {
        const RoueDataLevels* table = RoueOdds::FindTable(odds->roueDatas, level);
        ASSERT_NE(table, nullptr) << level;
        EXPECT_EQ(table->roueData.size(), static_cast<std::size_t>(RoueOdds::SEGMENT_COUNT));
    }
}

TEST(RoueOddsTest, AMalformedDocumentSaysWhy) {
    std::string error;
    // A missing list must be named in the error; for a value of the wrong type, any reason will
    // do.
    EXPECT_FALSE(RoueOdds::Parse("{\"tables\": []}", error));
    EXPECT_NE(error.find("roueDatas"), std::string::npos);
    EXPECT_FALSE(RoueOdds::Parse("{\"roueDatas\": [{\"min\": \"a\"}]}", error));
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace tavik
