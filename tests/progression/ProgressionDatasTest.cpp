/*
 * Checks the player's progression record: how Init builds it from the level content, how it is
 * written to JSON and read back, and how its operations change levels, bonuses, histories and the
 * daily wheel. Some operations save at once and others do not, which the tests tell apart by
 * counting "Saving..." log lines. Those saves go through the record held by LevelsLoader, so such
 * tests work on the reference from Held, while the rest use a local record.
 */
#include "progression/ProgressionDatas.h"

#include "content/ContentReader.h"
#include "content/LevelsLoader.h"
#include "platform/LogCapture.h"
#include "progression/PlayerManager.h"
#include "progression/PreferenceKeys.h"
#include "services/ModelReporting.h"
#include "services/TranslationManager.h"
#include "tests/content/ContentFixtures.h"
#include "tests/support/TestServices.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

namespace tavik {
namespace {

using testing::MakeContent;

constexpr auto N = RoundState::NOT_AVAILABLE;
constexpr auto L = RoundState::LOCK;
constexpr auto P = RoundState::PLAY;

class ProgressionDatasTest : public ::testing::Test {
protected:
    ProgressionDatasTest() { LevelsLoader::SetStandardLD(MakeContent(3)); }

    ProgressionDatas NewRecord() {
        ProgressionDatas record;
        record.Init(*LevelsLoader::LD, "1734451503abcdef");
        return record;
    }

    // Puts the record in the loader, so the operations that save can be seen saving.
    ProgressionDatas& Held() {
        PlayerManager::HasEndedTuto(true);
        // The new record is a temporary, so later changes have to go through the reference the
        // loader hands out.
        LevelsLoader::ProgressionSave(NewRecord());
        return *LevelsLoader::ProgressionSave();
    }

    int SavesLogged() const {
        const auto lines = log.Texts(LogLevel::Info);
        return static_cast<int>(std::count(lines.begin(), lines.end(), "Saving..."));
    }

    testing::TestServices services;
    LevelsLoader loader;
    LogCapture log;
};

TEST_F(ProgressionDatasTest, InitOpensTheFirstQuizRoundOfTheFirstLevel) {
    const auto record = NewRecord();
    ASSERT_EQ(record.sequencesDatas.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& level = record.sequencesDatas[i];
        EXPECT_EQ(level.numSequence, static_cast<int>(i));
        // Just level 0 is open, yet each level already has its first quiz round ready to play; the
        // clue rounds start locked.
        EXPECT_EQ(level.isLocked, i != 0);
        EXPECT_EQ(level.quizzListUnlocked, (std::vector<RoundState>{P, N, N}));
        EXPECT_EQ(level.clueListUnlocked, (std::vector<RoundState>{L, L, L}));
        // Sorted in a copy because the order is drawn at random; what is fixed is that rounds 0 to
        // 2 each appear once.
        auto order = level.clueListOrder;
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
        EXPECT_TRUE(level.clueFoundOrder.empty());
        EXPECT_EQ(level.secretWordId, -1);
    }
    EXPECT_EQ(record.userId, "1734451503abcdef");
    EXPECT_EQ(record.bonusesTotalCount, 20);
    // The total is kept twice, in the record and in the store, and both must agree.
    EXPECT_EQ(services.store.GetInt(prefs::BONUS_REMAINING), 20);
    EXPECT_EQ(record.bonusesOwned, (std::vector<BonusOwned>{{1, 0}, {2, 0}}));
    EXPECT_EQ(record.questionsHistory, (std::vector<QuestionHistory>{{10, false}, {11, false}}));
    EXPECT_EQ(record.cluesHistory.size(), 3u);
    EXPECT_EQ(record.cluesHistory[2], (ClueHistory{102, 0, false, 0}));
    EXPECT_EQ(record.secretsHistory, (std::vector<SecretHistory>{{7, false}}));
    EXPECT_EQ(record.saveVersion, 2);
    EXPECT_EQ(services.store.GetInt(prefs::SAVE_VERSION), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "User ID:1734451503abcdef"));
}

// 20 records of three levels make 60 draws among 6 orders. If the orders are equally likely, one
// is missed about once in ten thousand runs.
TEST_F(ProgressionDatasTest, ClueOrdersAreDrawnNotFixed) {
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 20; ++i) {
        for (const auto& level : NewRecord().sequencesDatas) {
            orders.insert(level.clueListOrder);
        }
    }
    EXPECT_EQ(orders.size(), 6u); // every permutation of three rounds turns up
}

// Checks that every object of the document lists its keys in the record's member order.
void ExpectKeyOrder(const nlohmann::ordered_json& json, const std::vector<std::string>& keys) {
    std::vector<std::string> actual;
    // ordered_json keeps keys as inserted, where plain json would sort them by name and hide the
    // order under test.
    for (const auto& item : json.items()) {
        actual.push_back(item.key());
    }
    EXPECT_EQ(actual, keys);
}

TEST_F(ProgressionDatasTest, TheDocumentListsKeysInMemberOrderAtEveryLevel) {
    auto record = NewRecord();
    // One box is added so that the array has an entry whose keys can be checked; the accented
    // letter also has to survive the trip through text.
    record.sequencesDatas[0].secretWordBoxesSave.push_back({true, 0, "É"});
    const auto json = nlohmann::ordered_json::parse(nlohmann::ordered_json(record).dump());

    ExpectKeyOrder(json, {"sequencesDatas", "bonusesOwned", "questionsHistory", "cluesHistory",
                          "secretsHistory", "lastTimeRoueChance", "FTUECurrentStepIndex",
                          "bonusesTotalCount", "saveVersion", "userId"});
    ExpectKeyOrder(json["sequencesDatas"][0],
                   {"numSequence", "quizzListUnlocked", "clueListUnlocked", "clueListOrder",
                    "clueFoundOrder", "secretWordId", "isLocked", "isDone", "messageShown",
                    "secretWordBoxesSave", "currentPointsAmount"});
    ExpectKeyOrder(json["sequencesDatas"][0]["secretWordBoxesSave"][0],
                   {"Enabled", "Index", "Letter"});
    ExpectKeyOrder(json["bonusesOwned"][0], {"id", "amount"});
    ExpectKeyOrder(json["questionsHistory"][0], {"id", "AlreadyDone"});
    ExpectKeyOrder(json["cluesHistory"][0], {"id", "amountPlayed", "Found", "nbSyllabBonusUsed"});
    ExpectKeyOrder(json["secretsHistory"][0], {"secretWordId", "AlreadyDone"});

    EXPECT_EQ(json.get<ProgressionDatas>(), record);
}

TEST_F(ProgressionDatasTest, TheDocumentOfASmallRecord) {
    ProgressionDatas record;
    SequenceDatas level;
    // States are saved as numbers, PLAY as 4 and LOCK as 3, so renumbering RoundState would change
    // the meaning of stored records.
    level.quizzListUnlocked = {P};
    level.clueListUnlocked = {L};
    level.clueListOrder = {0};
    level.isLocked = false;
    record.sequencesDatas = {level};
    record.bonusesOwned = {{3, 1}};
    record.cluesHistory = {{5, 2, true, 1}};
    record.bonusesTotalCount = 20;
    record.saveVersion = 2;
    record.userId = "42x";
    // The exact text is compared, so a renamed, moved or added key fails here, even one with a
    // default value.
    EXPECT_EQ(nlohmann::ordered_json(record).dump(),
              R"({"sequencesDatas":[{"numSequence":0,"quizzListUnlocked":[4],)"
              R"("clueListUnlocked":[3],"clueListOrder":[0],"clueFoundOrder":[],)"
              R"("secretWordId":-1,"isLocked":false,"isDone":false,"messageShown":false,)"
              R"("secretWordBoxesSave":[],"currentPointsAmount":0}],)"
              R"("bonusesOwned":[{"id":3,"amount":1}],"questionsHistory":[],)"
              R"("cluesHistory":[{"id":5,"amountPlayed":2,"Found":true,"nbSyllabBonusUsed":1}],)"
              R"("secretsHistory":[],"lastTimeRoueChance":"","FTUECurrentStepIndex":0,)"
              R"("bonusesTotalCount":20,"saveVersion":2,"userId":"42x"})");
}

TEST_F(ProgressionDatasTest, ReadingAcceptsAnyOrderAndAbsentKeys) {
    const auto record =
        nlohmann::ordered_json::parse(R"({"userId":"u","cluesHistory":[{"id":9}],)"
                                      R"("sequencesDatas":[{"numSequence":1,"isDone":true}]})")
            .get<ProgressionDatas>();
    EXPECT_EQ(record.userId, "u");
    // An absent key leaves the member at its default. These differ from what Init writes:
    // saveVersion is 0 instead of 2 and nbSyllabBonusUsed -1 instead of 0.
    EXPECT_EQ(record.saveVersion, 0);
    ASSERT_EQ(record.sequencesDatas.size(), 1u);
    EXPECT_TRUE(record.sequencesDatas[0].isDone);
    EXPECT_TRUE(record.sequencesDatas[0].isLocked);
    EXPECT_EQ(record.sequencesDatas[0].secretWordId, -1);
    EXPECT_EQ(record.cluesHistory[0].nbSyllabBonusUsed, -1);
}

struct UnlockedCase {
    int unlocked;
    float expected;
};

// The result is a fraction near the share of open levels but not equal to it: 50 of 100 give 0.5,
// yet 1 gives 0 and 100 give 1.01, so it can pass 1.
class UnlockedPercentage : public ::testing::TestWithParam<UnlockedCase> {};

TEST_P(UnlockedPercentage, OfAHundredLevels) {
    ProgressionDatas record;
    record.sequencesDatas.resize(100);
    for (int i = 0; i < GetParam().unlocked; ++i) {
        record.sequencesDatas[static_cast<std::size_t>(i)].isLocked = false;
    }
    EXPECT_FLOAT_EQ(record.GetLevelUnlockedPercentage(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnlockedPercentage,
                         ::testing::Values(UnlockedCase{10, 0.09f}, UnlockedCase{50, 0.5f},
                                           UnlockedCase{60, 0.61f}, UnlockedCase{1, 0.0f},
                                           UnlockedCase{100, 1.01f}),
                         [](const auto& info) {
                             return "Unlocked" + std::to_string(info.param.unlocked);
                         });

TEST_F(ProgressionDatasTest, MaxUnlockedLevelEndsTheFirstRunOfOpenLevels) {
    ProgressionDatas record;
    record.sequencesDatas.resize(5);
    // The result is an index, and it is 0 even with no level open.
    EXPECT_EQ(record.GetMaxUnlockedLevel(), 0);
    for (int i : {0, 1, 2, 4}) {
        record.sequencesDatas[static_cast<std::size_t>(i)].isLocked = false;
    }
    // Level 3 is locked, which ends the run at index 2 although level 4 is open.
    EXPECT_EQ(record.GetMaxUnlockedLevel(), 2);
}

TEST_F(ProgressionDatasTest, LevelEntriesFoundChangedAndOverwritten) {
    auto& record = Held();
    record.ChangeSequenceState(2, false);
    EXPECT_FALSE(record.FindSequenceSaveDatas(2)->isLocked);
    EXPECT_EQ(SavesLogged(), 1);
    record.ChangeSequenceState(9, false);
    EXPECT_EQ(SavesLogged(), 1); // nothing found, nothing saved

    SequenceDatas replacement;
    replacement.numSequence = 1;
    replacement.isDone = true;
    record.OverwriteSequenceDatas(replacement);
    EXPECT_TRUE(record.FindSequenceSaveDatas(1)->isDone);
    EXPECT_EQ(SavesLogged(), 2);
    EXPECT_EQ(record.FindSequenceSaveDatas(7), nullptr);
}

TEST_F(ProgressionDatasTest, BonusAmountsAndTheStock) {
    auto& record = Held();
    ModelReporting reporting;
    std::vector<std::string> announced;
    TranslationManager::OnTranslationParamUpdated.Add(
        this, [&announced](const std::string& name) { announced.push_back(name); });

    // Given an id, the bonuses go to that entry and the stock of 20 stays; with an amount alone,
    // as below, they go to the stock, its stored copy and the NB BONUS display.
    record.AddBonusAmount(2, 3);
    EXPECT_EQ(record.FindBonusOwned(2)->amount, 3);
    EXPECT_EQ(record.bonusesTotalCount, 20);
    EXPECT_EQ(record.FindBonusOwnedWithName("Bonus2"), record.FindBonusOwned(2));
    EXPECT_EQ(record.FindBonusOwnedWithName("BonusNone"), nullptr);

    record.AddBonusAmount(5);
    EXPECT_EQ(record.bonusesTotalCount, 25);
    EXPECT_EQ(services.store.GetInt(prefs::BONUS_REMAINING), 25);
    EXPECT_EQ(announced, (std::vector<std::string>{"NB BONUS"}));

    // Removal is not the reverse of adding by id: it lowers the entry from 3 to 2 and the stock
    // from 25 to 24.
    record.RemoveBonusAmount(2, 1);
    EXPECT_EQ(record.FindBonusOwned(2)->amount, 2);
    EXPECT_EQ(record.bonusesTotalCount, 24);
    EXPECT_EQ(services.store.GetInt(prefs::BONUS_REMAINING), 24);
    EXPECT_EQ(record.GetBonusOwnedAmount(), 2);
    EXPECT_EQ(SavesLogged(), 3);
    TranslationManager::OnTranslationParamUpdated.Remove(this);
}

TEST_F(ProgressionDatasTest, BonusCountsSaturate) {
    auto& record = Held();
    record.AddBonusAmount(1, 2147483647);
    record.AddBonusAmount(1, 2147483647);
    record.AddBonusAmount(2, 2147483647);
    record.AddBonusAmount(2147483647);
    EXPECT_EQ(record.FindBonusOwned(1)->amount, 2147483647);
    EXPECT_EQ(record.bonusesTotalCount, 2147483647);
    // The sum of two full entries is capped as well, not just the single counts.
    EXPECT_EQ(record.GetBonusOwnedAmount(), 2147483647);
    for (int i = 0; i < 3; ++i) {
        // From 2147483647 the first removal gives 0 and the second -2147483647; the third would
        // pass the lowest int and stops there.
        record.RemoveBonusAmount(2, 2147483647);
    }
    EXPECT_EQ(record.FindBonusOwned(2)->amount, -2147483647 - 1);
}

TEST_F(ProgressionDatasTest, QuestionAndSecretHistories) {
    auto& record = Held();
    EXPECT_FALSE(record.CheckQuestionHistory(10));
    record.ChangeQuestionHistoryState(10, true);
    EXPECT_TRUE(record.CheckQuestionHistory(10));
    EXPECT_FALSE(record.CheckQuestionHistory(99));
    // Changing a question does not save, unlike changing a secret further down; unknown ids read
    // as not done.
    EXPECT_EQ(SavesLogged(), 0);

    record.ChangeSecretHistoryState(7, true);
    EXPECT_TRUE(record.CheckSecretHistory(7));
    EXPECT_FALSE(record.CheckSecretHistory(8));
    EXPECT_EQ(SavesLogged(), 1);
}

TEST_F(ProgressionDatasTest, ClueHistoryAndTheEasierRings) {
    auto& record = Held();
    for (int i = 0; i < 5; ++i) {
        // The second argument sets Found and the third counts a play, so the call after the loop
        // marks the clue found with the amount still at 5.
        record.ChangeClueHistoryState(101, false, true);
    }
    record.ChangeClueHistoryState(101, true, false);
    EXPECT_EQ(record.GetClueHistory(101)->amountPlayed, 5);
    EXPECT_TRUE(record.GetClueHistory(101)->Found);
    EXPECT_FALSE(record.NeedsEasierClue(101));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Clue101played amount 5"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Needs easier clue:False"));

    // A sixth play, this time without finding the clue, turns the answer to true; five plays with
    // the clue found were not enough.
    record.ChangeClueHistoryState(101, false, true);
    EXPECT_TRUE(record.NeedsEasierClue(101));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Needs easier clue:True"));
    EXPECT_FALSE(record.NeedsEasierClue(555));
    EXPECT_EQ(record.GetClueHistory(555), nullptr);

    EXPECT_EQ(SavesLogged(), 0);
    record.UsedSyllabBonus(101);
    EXPECT_EQ(record.GetClueHistory(101)->nbSyllabBonusUsed, 1);
    EXPECT_EQ(SavesLogged(), 1);
}

TEST_F(ProgressionDatasTest, TheWheelTurnsOncePerUtcDay) {
    auto& record = Held();
    EXPECT_TRUE(record.CanPlayRoueChance());
    services.wallClock.Set(UtcTime{std::chrono::seconds{1734479940}}); // 17 Dec 2024 23:59:00
    record.PlayRoue();
    EXPECT_EQ(record.lastTimeRoueChance, "12/17/2024 23:59:00");
    EXPECT_EQ(SavesLogged(), 1);
    EXPECT_FALSE(record.CanPlayRoueChance());
    // 59 s after the spin it is 23:59:59, still the same day. One second later the UTC date
    // changes and the wheel opens, a mere minute after the last spin: the rule compares dates and
    // not a span of 24 hours.
    services.wallClock.Advance(std::chrono::seconds{59});
    EXPECT_FALSE(record.CanPlayRoueChance());
    services.wallClock.Advance(std::chrono::seconds{1}); // 18 Dec 00:00:00
    EXPECT_TRUE(record.CanPlayRoueChance());
}

TEST_F(ProgressionDatasTest, AnUnreadableSpinTimeDoesNotShutTheWheel) {
    ProgressionDatas record;
    // Text that does not parse counts as no spin at all, so a damaged entry cannot lock the player
    // out; an error is logged.
    record.lastTimeRoueChance = "mardi 17 décembre";
    EXPECT_TRUE(record.CanPlayRoueChance());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Unreadable lastTimeRoueChance \"mardi 17 décembre\": the wheel may "
                             "be spun"));
}

} // namespace
} // namespace tavik
