/*
 * Checks that UpdateSaveWithNewLD brings a player's saved record in line with changed game content
 * without losing progress. The usual path is to have StoredFor build a record for one content,
 * overwrite a few fields to imitate play, run the update with another content and compare what
 * comes out. Growth in the number of levels and growth in the rounds of an existing level follow
 * different rules, so they are tested apart. The preference store in the fixture's services takes
 * part too: it holds the save version that the update consults and receives the new bonus total.
 */
#include "content/LevelsLoader.h"
#include "platform/LogCapture.h"
#include "progression/PreferenceKeys.h"
#include "progression/ProgressionDatas.h"
#include "tests/content/ContentFixtures.h"
#include "tests/support/TestServices.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace tavik {
namespace {

using testing::MakeContent;
using testing::MakeLevel;

constexpr auto N = RoundState::NOT_AVAILABLE;
constexpr auto D = RoundState::DONE;
constexpr auto M = RoundState::MISS;
constexpr auto L = RoundState::LOCK;
constexpr auto P = RoundState::PLAY;

class MigrationTest : public ::testing::Test {
protected:
    // A record made for `content`, as stored by an earlier version of the game.
    ProgressionDatas StoredFor(const LevelDesign& content) {
        ProgressionDatas record;
        // The id "user" comes back in the warning that TheStoredVersionOverridesTheRecords looks
        // for, so the two must stay the same.
        record.Init(content, "user");
        return record;
    }

    // Clue orders are drawn at random, so a test can only check that the positions form a full
    // permutation. The vector is taken by value, which leaves the record's own order as it was.
    static std::vector<int> Sorted(std::vector<int> values) {
        std::sort(values.begin(), values.end());
        return values;
    }

    testing::TestServices services;
    LogCapture log;
};

// Pairs the state of the last saved level with the lock expected on the first level added after
// it.
struct GainedLevelCase {
    bool lastLevelOpen;
    bool newLevelLocked;
};

class GainedLevel : public MigrationTest, public ::testing::WithParamInterface<GainedLevelCase> {};

TEST_P(GainedLevel, OpensOnlyAfterAnOpenLastLevel) {
    auto record = StoredFor(MakeContent(2));
    // Index 1 is the last of the two saved levels, the one that decides whether level 2 opens.
    record.sequencesDatas[1].isLocked = !GetParam().lastLevelOpen;
    record.sequencesDatas[1].quizzListUnlocked = {D, M, P};
    record.sequencesDatas[1].clueListUnlocked = {D, P, L};

    auto content = MakeContent(4);
    // Level 2 gets four quiz rounds and five clue rounds, unlike the three of the saved levels, so
    // the sizes checked below must come from the content and not from a neighbouring level.
    content.sequences[2] = MakeLevel(2, 4, 5);
    record.UpdateSaveWithNewLD(content);

    ASSERT_EQ(record.sequencesDatas.size(), 4u);
    const auto& added = record.sequencesDatas[2];
    EXPECT_EQ(added.numSequence, 2);
    EXPECT_EQ(added.isLocked, GetParam().newLevelLocked);
    EXPECT_TRUE(record.sequencesDatas[3].isLocked); // only the first added level may open
    // The first quiz round is ready to play in both cases, even when the level itself stays
    // locked.
    EXPECT_EQ(added.quizzListUnlocked, (std::vector<RoundState>{P, N, N, N}));
    EXPECT_EQ(added.clueListUnlocked, (std::vector<RoundState>(5, L)));
    EXPECT_EQ(Sorted(added.clueListOrder), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(added.secretWordId, -1);
    // Existing levels keep their states.
    EXPECT_EQ(record.sequencesDatas[1].quizzListUnlocked, (std::vector<RoundState>{D, M, P}));
    EXPECT_EQ(record.sequencesDatas[1].clueListUnlocked, (std::vector<RoundState>{D, P, L}));
}

INSTANTIATE_TEST_SUITE_P(Cases, GainedLevel,
                         ::testing::Values(GainedLevelCase{true, false},
                                           GainedLevelCase{false, true}),
                         [](const auto& info) {
                             return info.param.lastLevelOpen ? "AfterAnOpenLevel"
                                                             : "AfterALockedLevel";
                         });

TEST_F(MigrationTest, AddedLevelsKeepTheClueOrderOfExistingLevelsThatStillFit) {
    auto record = StoredFor(MakeContent(2));
    // A valid permutation other than 0, 1, 2, so that resetting it to the plain order would show.
    record.sequencesDatas[0].clueListOrder = {2, 0, 1};
    record.sequencesDatas[1].clueListOrder = {9, 9, 9}; // no order of three rounds: drawn again
    record.UpdateSaveWithNewLD(MakeContent(3));
    EXPECT_EQ(record.sequencesDatas[0].clueListOrder, (std::vector<int>{2, 0, 1}));
    for (const auto& level : record.sequencesDatas) {
        EXPECT_EQ(Sorted(level.clueListOrder), (std::vector<int>{0, 1, 2}));
    }
}

// When levels are added too, a single update fills in all the missing quiz states. The first new
// round becomes PLAY only if every saved round was played: {D, D, M} gains P, N, while {D, P, N}
// already has a round to play and gains N, N. GainedQuizRound covers the different rule for an
// unchanged number of levels.
TEST_F(MigrationTest, AnExistingLevelGainsStatesForItsNewRounds) {
    auto record = StoredFor(MakeContent(2));
    record.sequencesDatas[0].quizzListUnlocked = {D, D, M};
    record.sequencesDatas[1].quizzListUnlocked = {D, P, N};
    auto content = MakeContent(3);
    content.sequences[0] = MakeLevel(0, 5, 4);
    content.sequences[1] = MakeLevel(1, 5, 3);
    record.UpdateSaveWithNewLD(content);
    EXPECT_EQ(record.sequencesDatas[0].quizzListUnlocked, (std::vector<RoundState>{D, D, M, P, N}));
    EXPECT_EQ(record.sequencesDatas[0].clueListUnlocked, (std::vector<RoundState>{L, L, L, L}));
    EXPECT_EQ(record.sequencesDatas[1].quizzListUnlocked, (std::vector<RoundState>{D, P, N, N, N}));
}

struct GainedRoundCase {
    const char* name;
    std::vector<RoundState> saved;
    std::vector<RoundState> expected;
};

class GainedQuizRound : public MigrationTest,
                        public ::testing::WithParamInterface<GainedRoundCase> {};

// Same number of levels: one state per start-up, DONE when every saved round was played.
TEST_P(GainedQuizRound, AppendsOneStatePerRun) {
    auto record = StoredFor(MakeContent(2));
    record.sequencesDatas[1].quizzListUnlocked = GetParam().saved;
    auto content = MakeContent(2);
    // Five rounds against three saved states leaves two missing, yet one update appends only one
    // of them.
    content.sequences[1] = MakeLevel(1, 5, 3);
    record.UpdateSaveWithNewLD(content);
    EXPECT_EQ(record.sequencesDatas[1].quizzListUnlocked, GetParam().expected);
    EXPECT_EQ(record.sequencesDatas[0].quizzListUnlocked, (std::vector<RoundState>{P, N, N}));
}

// A new state is DONE after {D, M, D}, where nothing is left to play, and PLAY after {D, P, N},
// although a PLAY is already there. The third case saves six states for five rounds, and the
// surplus one is cut from the end.
INSTANTIATE_TEST_SUITE_P(Cases, GainedQuizRound,
                         ::testing::Values(GainedRoundCase{"AllPlayed", {D, M, D}, {D, M, D, D}},
                                           GainedRoundCase{"SomeToPlay", {D, P, N}, {D, P, N, P}},
                                           GainedRoundCase{
                                               "OneTooMany", {D, M, D, D, M, D}, {D, M, D, D, M}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MigrationTest, NewQuestionsAndSecretWordsGetHistoryEntries) {
    auto record = StoredFor(MakeContent(2));
    record.questionsHistory[0].AlreadyDone = true;
    // The last field starts at -1 and is expected back as 0, while the other three fields keep
    // their values.
    record.cluesHistory[0] = {100, 4, true, -1};
    // The arguments after the level count are the numbers of bonus types, questions, clues and
    // secret words. Questions grow to four and clues to five, with ids running on from 10 and 100.
    auto content = MakeContent(2, 2, 4, 5, 2);
    record.UpdateSaveWithNewLD(content);
    EXPECT_EQ(record.questionsHistory,
              (std::vector<QuestionHistory>{{10, true}, {11, false}, {12, false}, {13, false}}));
    ASSERT_EQ(record.cluesHistory.size(), 5u);
    EXPECT_EQ(record.cluesHistory[0], (ClueHistory{100, 4, true, 0}));
    EXPECT_EQ(record.cluesHistory[4], (ClueHistory{104, 0, false, 0}));
    EXPECT_EQ(record.secretsHistory, (std::vector<SecretHistory>{{7, false}, {8, false}}));
}

TEST_F(MigrationTest, SecretWordsOfLevelsAreMarkedGiven) {
    auto content = MakeContent(2, 2, 2, 3, 3);
    auto record = StoredFor(content);
    // Only the level is given the word; its history entry is left untouched, so the true expected
    // for id 9 has to come from the update.
    record.sequencesDatas[1].secretWordId = 9;
    record.UpdateSaveWithNewLD(content);
    EXPECT_EQ(record.secretsHistory,
              (std::vector<SecretHistory>{{7, false}, {8, false}, {9, true}}));
}

TEST_F(MigrationTest, MissingBonusTypesGetFiveEach) {
    auto record = StoredFor(MakeContent(2, 2));
    record.bonusesOwned[1].amount = 3;
    record.bonusesTotalCount = 17;
    record.UpdateSaveWithNewLD(MakeContent(2, 4));
    EXPECT_EQ(record.bonusesOwned, (std::vector<BonusOwned>{{1, 0}, {2, 3}, {3, 5}, {4, 5}}));
    // The old total of 17 is kept and five is added for each of the two new types, 17 + 5 + 5. The
    // total is not the sum of the owned amounts, which would be 13.
    EXPECT_EQ(record.bonusesTotalCount, 27);
    EXPECT_EQ(services.store.GetInt(prefs::BONUS_REMAINING), 27);
}

TEST_F(MigrationTest, ARecordOfVersionOneTakesItsStockFromWhatItOwns) {
    auto record = StoredFor(MakeContent(2, 2));
    // A version in the store takes precedence over the record's own, so it has to go before
    // saveVersion = 1 can count.
    services.store.DeleteKey(prefs::SAVE_VERSION);
    record.saveVersion = 1;
    record.bonusesOwned = {{1, 4}, {2, 6}};
    record.bonusesTotalCount = 0;
    record.UpdateSaveWithNewLD(MakeContent(2, 3));
    EXPECT_EQ(record.bonusesOwned, (std::vector<BonusOwned>{{1, 4}, {2, 6}, {3, 5}}));
    // The saved total of 0 is ignored: the owned 4 + 6 make 10, and the new third type adds 5.
    EXPECT_EQ(record.bonusesTotalCount, 15);
    EXPECT_EQ(services.store.GetInt(prefs::BONUS_REMAINING), 15);
    EXPECT_EQ(record.saveVersion, 2);
}

TEST_F(MigrationTest, TheStoredVersionOverridesTheRecords) {
    auto record = StoredFor(MakeContent(2, 2));
    record.saveVersion = 0;
    record.bonusesTotalCount = 12;
    record.bonusesOwned = {{1, 4}, {2, 6}};
    // "saveVersion" = 2 is in the store: the record counts as current and keeps its stock.
    record.UpdateSaveWithNewLD(MakeContent(2, 2));
    // The owned amounts add up to 10, so a total still at 12 shows that it was not rebuilt from
    // them.
    EXPECT_EQ(record.bonusesTotalCount, 12);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Restaured UserID:user"));
}

TEST_F(MigrationTest, ARecordWithoutLevelsOpensItsFirstLevel) {
    ProgressionDatas record;
    // The record is never initialised, so there is no last level whose state could decide the
    // lock; level 0 opens regardless.
    record.UpdateSaveWithNewLD(MakeContent(2));
    ASSERT_EQ(record.sequencesDatas.size(), 2u);
    EXPECT_FALSE(record.sequencesDatas[0].isLocked);
    EXPECT_TRUE(record.sequencesDatas[1].isLocked);
}

TEST_F(MigrationTest, AnUpToDateRecordIsUnchanged) {
    const auto content = MakeContent(3);
    auto record = StoredFor(content);
    // The copy must be taken before the update, which changes the record in place.
    const auto before = record;
    record.UpdateSaveWithNewLD(content);
    EXPECT_EQ(record, before);
}

} // namespace
} // namespace tavik
