/*
 * Runs RewardManager's static methods against an OutcomesWorld built afresh in each test, which
 * supplies the reward steps, the keys, lives and bonus stock, the preferences and the reports. One
 * group picks a reward from a percentage or from a count of secret words and looks at it with
 * PeekCurrentReward. Another stores a reward, reads it back through CurrentReward and checks what
 * that read gave the player. The last draws a bonus reward and checks which stock it went to. The
 * current reward is held by the class itself, so tests that expect an empty result first store a
 * "stale" one.
 */
#include "services/RewardManager.h"

#include "tests/outcomes/OutcomesWorld.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

// Cases print as their names in test reports.
template <typename Case>
requires requires(const Case& c) {
    // Limits the printer to case structs with a name member. SecretCase has none, so it falls back
    // to GoogleTest's own printing.
    c.name;
}
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the same namespace
// as the case structs.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

using testing::OutcomesWorld;

// The steps are given in content order, which need not be sorted. An empty expected name stands
// for the empty reward.
struct PercentCase {
    const char* name;
    std::vector<Reward> steps;
    int percent;
    std::string expected;
};

class RewardStepTest : public ::testing::TestWithParam<PercentCase> {};

// The fifth value is the percentage a step asks for: 80, 50, 20, then 0 for the last one.
const std::vector<Reward> DESCENDING{{0, "2key", 0, 0, 80, 0},
                                     {1, "1key", 0, 0, 50, 0},
                                     {2, "1life", 0, 0, 20, 0},
                                     {3, "bonus", 0, 0, 0, 0}};

// Walks the steps in content order and takes the first one whose percentage is reached, without
// considering the last. With DESCENDING, 79 misses 80 but reaches 50 and gives "1key"; 19 reaches
// nothing but the last step's 0, so the result is empty. With the steps ordered 20, 80, 0, a
// percentage of 90 stops at 20 and gives "1life", although 80 is reached as well.
TEST_P(RewardStepTest, FirstStepReachedLeavingOutTheLast) {
    OutcomesWorld world;
    world.QuizzRewards().rewardStep = GetParam().steps;
    // Without this, an empty expected name could also pass when the call leaves the current reward
    // untouched.
    RewardManager::CurrentReward(Reward{9, "stale"});
    // False selects the quiz steps set above; the round pattern test below passes true.
    RewardManager::SetCurrentRewardWithPercent(GetParam().percent, false);
    EXPECT_EQ(RewardManager::PeekCurrentReward().name, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Percents, RewardStepTest,
    ::testing::Values(
        PercentCase{"Full", DESCENDING, 100, "2key"},
        PercentCase{"ExactlyTheFirstStep", DESCENDING, 80, "2key"},
        PercentCase{"JustBelowTheFirstStep", DESCENDING, 79, "1key"},
        PercentCase{"Middle", DESCENDING, 50, "1key"},
        PercentCase{"ThirdStep", DESCENDING, 20, "1life"},
        PercentCase{"OnlyTheLastStepReached", DESCENDING, 19, ""},
        PercentCase{"Empty", DESCENDING, 0, ""}, PercentCase{"BelowZero", DESCENDING, -12, ""},
        PercentCase{"ContentOrderNotBestStep",
                    {{0, "1life", 0, 0, 20, 0}, {1, "2key", 0, 0, 80, 0}, {2, "x", 0, 0, 0, 0}},
                    90,
                    "1life"},
        PercentCase{"SingleStepIsTheLast", {{0, "2key", 0, 0, 0, 0}}, 100, ""},
        PercentCase{"NoSteps", {}, 100, ""}),
    [](const auto& info) { return info.param.name; });

TEST(RewardManagerTest, RoundPatternWithoutRewardPatternGivesAnEmptyReward) {
    OutcomesWorld world;
    // The round's category now asks for reward 77, and the test adds no pattern with that id. Even
    // a full 100 percent must then replace the stale reward with an empty one.
    LevelsLoader::LD->quizzCategories[0].rewardId = 77;
    RewardManager::CurrentReward(Reward{9, "stale"});
    RewardManager::SetCurrentRewardWithPercent(100, true);
    EXPECT_EQ(RewardManager::PeekCurrentReward().name, "");
}

struct SecretCase {
    int wordsDiscovered;
    std::string expected;
};

class SecretRewardTest : public ::testing::TestWithParam<SecretCase> {};

// Here a step is an upper bound, not a threshold: the first one whose percentStep is at least the
// number of words wins. 3 words pass over 2 and stop at 4, giving "2key". Unlike in the percentage
// rule, the last step counts, so 6 words give "bonus", and 7 exceed every step and give the empty
// reward.
TEST_P(SecretRewardTest, FirstStepCoveringTheWordsFound) {
    OutcomesWorld world;
    RewardManager::SetCurrentRewardSecret(GetParam().wordsDiscovered);
    EXPECT_EQ(RewardManager::PeekCurrentReward().name, GetParam().expected);
}

// The steps' percentStep are 2, 4 and 6; the first one's secretWordStep (9) is not read.
INSTANTIATE_TEST_SUITE_P(Words, SecretRewardTest,
                         ::testing::Values(SecretCase{0, "1key"}, SecretCase{2, "1key"},
                                           SecretCase{3, "2key"}, SecretCase{6, "bonus"},
                                           SecretCase{7, ""}));

// The gains are for a single read of the reward; the test doubles them for the second read.
struct GrantCase {
    const char* name;
    std::string reward;
    int keysGained;
    int livesGained;
    std::vector<std::string> reports;
};

class RewardGrantTest : public ::testing::TestWithParam<GrantCase> {};

TEST_P(RewardGrantTest, EveryReadGrantsWhatTheNameSays) {
    OutcomesWorld world(2, 3);
    // The overload taking a Reward just stores it. The grant comes from the overload without
    // arguments, as the totals after one read show.
    RewardManager::CurrentReward(Reward{1, GetParam().reward});
    EXPECT_EQ(RewardManager::CurrentReward().name, GetParam().reward);
    EXPECT_EQ(world.Keys(), 2 + GetParam().keysGained);
    EXPECT_EQ(world.Lives(), 3 + GetParam().livesGained);
    // Compared before the second read, so the list holds the reports of one grant.
    EXPECT_EQ(world.TakeReports(), GetParam().reports);

    // A second read grants again, so code that just wants to look at the reward has to use
    // PeekCurrentReward. For "2key" the keys go from 2 to 4 and then to 6.
    RewardManager::CurrentReward();
    EXPECT_EQ(world.Keys(), 2 + 2 * GetParam().keysGained);
    EXPECT_EQ(world.Lives(), 3 + 2 * GetParam().livesGained);
}

// The name alone decides the grant: "extra_life" gives one life because it contains "life", while
// "bonus" and the empty name change no stock and report nothing.
INSTANTIATE_TEST_SUITE_P(
    Names, RewardGrantTest,
    ::testing::Values(GrantCase{"OneKey", "1key", 1, 0, {"key 1 game"}},
                      GrantCase{"TwoKeys", "2key", 2, 0, {"key 2 game"}},
                      GrantCase{"Life", "1life", 0, 1, {"life 1 game"}},
                      GrantCase{"LifeInsideAName", "extra_life", 0, 1, {"life 1 game"}},
                      GrantCase{"BonusIsDrawnByTheScreen", "bonus", 0, 0, {}},
                      GrantCase{"Nothing", "", 0, 0, {}}),
    [](const auto& info) { return info.param.name; });

TEST(RewardManagerTest, ReplayingTheTutorialGrantsNothing) {
    OutcomesWorld world(2, 3);
    // Tutorial not ended now but ended once before means a replay: the reward can still be read,
    // but gives no key and sends no report.
    world.services.store.SetInt(prefs::HAS_ENDED_TUTO, 0);
    world.services.store.SetInt(prefs::HAS_ENDED_TUTO_ONCE, 1);
    RewardManager::CurrentReward(Reward{1, "2key"});
    EXPECT_EQ(RewardManager::CurrentReward().name, "2key");
    EXPECT_EQ(world.Keys(), 2);
    EXPECT_TRUE(world.TakeReports().empty());
}

TEST(RewardManagerTest, FirstTutorialStillGrants) {
    OutcomesWorld world(2, 3);
    world.services.store.SetInt(prefs::HAS_ENDED_TUTO, 0);
    RewardManager::CurrentReward(Reward{1, "1key"});
    // The tutorial is unfinished here too, but this test does not mark it as ended once, so the
    // read grants its key: 2 + 1 = 3.
    RewardManager::CurrentReward();
    EXPECT_EQ(world.Keys(), 3);
}

// From is the source passed to the draw, and it comes back as the last word of the report. The
// three After values are whole stocks, not gains.
struct DrawCase {
    const char* name;
    int keys;
    int lives;
    std::string from;
    std::string drawn;
    int keysAfter;
    int livesAfter;
    int bonusAfter;
    std::vector<std::string> reports;
};

class RewardDrawTest : public ::testing::TestWithParam<DrawCase> {};

// Up to 10 keys the draw gives a key, even with 5 lives in stock. From 11 keys on it looks at the
// lives: 2 still give a life, 3 give a bonus. Drawing grants at once, so no read of CurrentReward
// is needed.
TEST_P(RewardDrawTest, KeysFirstThenLivesThenABonus) {
    const auto& c = GetParam();
    OutcomesWorld world(c.keys, c.lives);
    EXPECT_EQ(RewardManager::GetRewardBonus(c.from), c.drawn);
    EXPECT_EQ(world.Keys(), c.keysAfter);
    EXPECT_EQ(world.Lives(), c.livesAfter);
    EXPECT_EQ(world.BonusStock(), c.bonusAfter);
    // The saved count has to follow the stock in memory, also when the draw leaves it at 20.
    EXPECT_EQ(world.services.store.GetInt(prefs::BONUS_REMAINING), c.bonusAfter);
    EXPECT_EQ(world.TakeReports(), c.reports);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, RewardDrawTest,
    ::testing::Values(
        DrawCase{"NoKey", 0, 0, "game", "1key", 1, 0, 20, {"key 1 game"}},
        DrawCase{"TenKeys", 10, 5, "gift", "1key", 11, 5, 20, {"key 1 gift"}},
        DrawCase{"ElevenKeysTwoLives", 11, 2, "game", "1life", 11, 3, 20, {"life 1 game"}},
        DrawCase{
            "ElevenKeysThreeLives", 11, 3, "gift", "Bonus", 11, 3, 21, {"bonus_obtain 1 gift"}},
        DrawCase{"ManyOfEach", 40, 9, "game", "Bonus", 40, 9, 21, {"bonus_obtain 1 game"}}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tavik
