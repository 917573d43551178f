/*
 * Checks how the reward gauge computes its level thresholds, loads its stored record, adds points
 * and answers questions about the current level. Most tests follow one path: TestServices supplies
 * the preference store, a record is written under PREFERENCE_KEY, a manager is built, and the
 * static functions are then called and compared with a whole record. The record has to be stored
 * before the manager is built, since that is what the manager starts from. Records are written in
 * the order points, level, level end, level start.
 */
#include "outcomes/RewardGaugeManager.h"

#include "platform/LogCapture.h"
#include "tests/outcomes/OutcomesWorld.h"
#include "tests/support/TestServices.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

// Cases print as their names in test reports.
template <typename Case>
requires requires(const Case& c) {
    // Limits the template to types with a name member, so DepthCase and the gauge record do not
    // match it and are printed by other means.
    c.name;
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

using Data = RewardGaugeManager::RewardGaugeData;

std::string StoredRecord(const testing::TestServices& services) {
    return services.store.GetString(RewardGaugeManager::PREFERENCE_KEY);
}

// Entry i is the total at which level i ends: level 0 runs from 0 to 304, level 1 from 304 to 620.
// Totals count from the start of the gauge and are not reset at a new level.
TEST(RewardGaugeThresholdsTest, FirstLevelsAndTheCap) {
    const auto thresholds = RewardGaugeManager::BuildThresholds();
    const std::vector<std::int32_t> first(thresholds.begin(), thresholds.begin() + 10);
    EXPECT_EQ(first,
              (std::vector<std::int32_t>{304, 620, 938, 1259, 1583, 1910, 2241, 2577, 2917, 3263}));
    // Steep once the exponent passes 2, still inside 32 bits up to index 127.
    EXPECT_LT(thresholds[34] - thresholds[33], thresholds[36] - thresholds[35]);
    EXPECT_GT(thresholds[127], 2'000'000'000);
    EXPECT_LT(thresholds[127], RewardGaugeManager::UNREACHABLE_POINTS);
    for (int i = 128; i < RewardGaugeManager::LEVEL_COUNT; ++i) {
        EXPECT_EQ(thresholds[i], RewardGaugeManager::UNREACHABLE_POINTS) << "index " << i;
    }
    // Two equal neighbours would make a level with no points in it, so the values must rise
    // strictly until the cap.
    for (int i = 1; i < 128; ++i) {
        EXPECT_GT(thresholds[i], thresholds[i - 1]) << "index " << i;
    }
}

TEST(RewardGaugeManagerTest, NewPlayerGetsASavedRecord) {
    testing::TestServices services;
    RewardGaugeManager manager;
    EXPECT_EQ(RewardGaugeManager::GetDatas(), (Data{0, 0, 304, 0}));
    EXPECT_EQ(StoredRecord(services),
              R"({"currentPoints":0,"currentLevel":0,"currentLevelMaxPoint":304,)"
              R"("previousLevelMaxPoint":0})");
}

TEST(RewardGaugeManagerTest, StoredRecordIsReadBack) {
    testing::TestServices services;
    // The keys are in another order than the one the gauge writes, which must not matter. The 700
    // points are past the level's end at 620, yet the level stays 1: loading does not move it,
    // UpdateDatas does.
    services.store.SetString(RewardGaugeManager::PREFERENCE_KEY,
                             R"({"previousLevelMaxPoint":304,"currentPoints":700,)"
                             R"("currentLevel":1,"currentLevelMaxPoint":620})");
    RewardGaugeManager manager;
    EXPECT_EQ(RewardGaugeManager::GetDatas(), (Data{700, 1, 620, 304}));
}

// The level's bounds are copies of the thresholds: wrong ones are mended, not trusted.
TEST(RewardGaugeManagerTest, StoredBoundsFollowTheLevel) {
    testing::TestServices services;
    // Level 1 ends at thresholds[1], 620, and starts at thresholds[0], 304. Points and level are
    // kept, and two wrong bounds give a single warning.
    services.store.SetString(RewardGaugeManager::PREFERENCE_KEY,
                             R"({"currentPoints":700,"currentLevel":1,)"
                             R"("currentLevelMaxPoint":2147483647,"previousLevelMaxPoint":-9})");
    LogCapture log;
    RewardGaugeManager manager;
    EXPECT_EQ(RewardGaugeManager::GetDatas(), (Data{700, 1, 620, 304}));
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
}

struct BrokenCase {
    const char* name;
    const char* stored;
};

class RewardGaugeBrokenRecordTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(RewardGaugeBrokenRecordTest, StartsAgainWithAClearError) {
    testing::TestServices services;
    services.store.SetString(RewardGaugeManager::PREFERENCE_KEY, GetParam().stored);
    // Capture begins before the manager is built, so that an error logged while loading is
    // counted.
    LogCapture log;
    RewardGaugeManager manager;
    EXPECT_EQ(RewardGaugeManager::GetDatas(), (Data{0, 0, 304, 0}));
    ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Texts(LogLevel::Error)[0].find("RewardGaugeData"), std::string::npos);
    // The text the gauge could not use is kept, not saved over.
    EXPECT_EQ(services.store.GetString("RewardGaugeData.broken.1"), GetParam().stored);
}

// LevelPast32Bits holds 2 to the power 40, whose low 32 bits are all zero: narrowed before its
// range is checked, it would pass for level 0.
INSTANTIATE_TEST_SUITE_P(
    Records, RewardGaugeBrokenRecordTest,
    ::testing::Values(BrokenCase{"NotJson", "{\"currentPoints\":"},
                      BrokenCase{"WrongType", R"({"currentPoints":"beaucoup"})"},
                      BrokenCase{"LevelOutsideTheGauge", R"({"currentLevel":250})"},
                      BrokenCase{"LevelPast32Bits", R"({"currentLevel":1099511627776})"},
                      BrokenCase{"PointsPast32Bits", R"({"currentPoints":1e300})"},
                      BrokenCase{"NegativePoints", R"({"currentPoints":-7})"}),
    [](const auto& info) { return info.param.name; });

// Each entry of levelChanges is the value UpdateDatas must return for the addition at the same
// index.
struct UpdateCase {
    const char* name;
    Data before;
    std::vector<int> additions;
    std::vector<bool> levelChanges;
    Data after;
};

class RewardGaugeUpdateTest : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(RewardGaugeUpdateTest, PassesAtMostOneLevelPerCall) {
    testing::TestServices services;
    services.store.SetString(RewardGaugeManager::PREFERENCE_KEY,
                             nlohmann::ordered_json(GetParam().before).dump());
    RewardGaugeManager manager;
    std::vector<bool> changes;
    for (int points : GetParam().additions) {
        changes.push_back(RewardGaugeManager::UpdateDatas(points));
    }
    EXPECT_EQ(changes, GetParam().levelChanges);
    EXPECT_EQ(RewardGaugeManager::GetDatas(), GetParam().after);
    EXPECT_EQ(StoredRecord(services), nlohmann::ordered_json(GetParam().after).dump());
}

// Reaching the end is enough to pass it, as 304 does. With 1000 points the first call goes to
// level 1; each call with 0 then passes one more end, 620 and 938, until 1259 is out of reach and
// the result is false. Near the cap the sum stops at 2147483647 instead of overflowing: 2147483000
// + 100000 gives that value, and although it equals the level's end, level 128 stays.
INSTANTIATE_TEST_SUITE_P(
    Additions, RewardGaugeUpdateTest,
    ::testing::Values(
        UpdateCase{"BelowTheEnd", {0, 0, 304, 0}, {300}, {false}, {300, 0, 304, 0}},
        UpdateCase{"ExactlyTheEnd", {0, 0, 304, 0}, {304}, {true}, {304, 1, 620, 304}},
        UpdateCase{
            "ThousandAtOnceMovesOneLevel", {0, 0, 304, 0}, {1000}, {true}, {1000, 1, 620, 304}},
        UpdateCase{"ZeroAdditionsPassTheRest",
                   {0, 0, 304, 0},
                   {1000, 0, 0, 0},
                   {true, true, true, false},
                   {1000, 3, 1259, 938}},
        UpdateCase{"ZeroWithNothingToPass", {310, 1, 620, 304}, {0}, {false}, {310, 1, 620, 304}},
        UpdateCase{"CapCannotBePassed",
                   {2147483000, 128, 2147483647, 2062022272},
                   {100000},
                   {false},
                   {2147483647, 128, 2147483647, 2062022272}},
        UpdateCase{"LastLevelStays",
                   {5, 199, 2147483647, 2147483647},
                   {2147483647},
                   {false},
                   {2147483647, 199, 2147483647, 2147483647}}),
    [](const auto& info) { return info.param.name; });

struct DepthCase {
    int level;
    int depth;
    std::int32_t expected;
};

class RewardGaugeDepthTest : public ::testing::TestWithParam<DepthCase> {};

// The index looked up is the level minus the depth: level 3 at depth 1 reads thresholds[2], 938,
// and level 2 at depth 2 reads thresholds[0], 304. Level 1 at depth 2 gives -1, and level 0 at
// depth -200 gives 200; both lie outside the table and return 0.
TEST_P(RewardGaugeDepthTest, PreviousThresholdOrZeroOutsideTheTable) {
    testing::TestServices services;
    Data data{0, GetParam().level, 0, 0};
    services.store.SetString(RewardGaugeManager::PREFERENCE_KEY,
                             nlohmann::ordered_json(data).dump());
    RewardGaugeManager manager;
    EXPECT_EQ(RewardGaugeManager::GetPreviousLevelMaxPoint(GetParam().depth), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Depths, RewardGaugeDepthTest,
                         ::testing::Values(DepthCase{0, 2, 0}, DepthCase{1, 2, 0},
                                           DepthCase{2, 2, 304}, DepthCase{3, 1, 938},
                                           DepthCase{0, -200, 0}));

TEST(RewardGaugeManagerTest, LevelUpIsThePointsInsideTheLevel) {
    testing::TestServices services;
    RewardGaugeManager manager;
    // 310 points pass the end of level 0 at 304, so 310 - 304 = 6 of them lie inside level 1.
    RewardGaugeManager::UpdateDatas(310);
    EXPECT_EQ(RewardGaugeManager::LevelUp(), 6);
}

} // namespace
} // namespace tavik
