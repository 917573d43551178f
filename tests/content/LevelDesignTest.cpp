/*
 * Covers the content model from its JSON form to the draws made during play. The first tests parse
 * or read documents and pin down defaults, key order and the exact error texts. The lookup tests
 * fill a LevelDesign by hand and check which entry is found. The draw tests add a progression
 * record held by LevelsLoader and the tutorial flag, since both decide which questions and secret
 * words may still be drawn.
 */
#include "content/LevelDesign.h"

#include "content/ContentReader.h"
#include "content/LevelsLoader.h"
#include "platform/LogCapture.h"
#include "progression/PlayerManager.h"
#include "tests/content/ContentFixtures.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestServices.h"

#include <fstream>
#include <set>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tavik {
namespace {

using testing::FixtureContentDir;
using testing::TestServices;

TEST(ContentJson, AbsentKeysKeepTheirDefaults) {
    const auto question =
        nlohmann::json::parse(R"({"id": 4, "secretWordId": 9})").get<ClueQuestion>();
    EXPECT_EQ(question.id, 4);
    EXPECT_EQ(question.secretWordId, 9);
    EXPECT_EQ(question.roundAnswer, "");
    EXPECT_TRUE(question.roundRings.empty());
    EXPECT_TRUE(question.roundRingEasy.empty());
    EXPECT_EQ(question.clueQuestionNumber, 0);

    const auto content =
        nlohmann::json::parse(R"({"sequences": [{"numSequence": 2}]})").get<LevelDesign>();
    ASSERT_EQ(content.sequences.size(), 1u);
    EXPECT_EQ(content.sequences[0].numSequence, 2);
    // The whole pointsList object is absent from the document, so the defaults must hold for
    // nested members too.
    EXPECT_EQ(content.sequences[0].pointsList.secretPoints, 0);
    EXPECT_TRUE(content.database.quizzQuestions.empty());
}

TEST(ContentJson, KeysAreTheMemberNamesInOrder) {
    ClueCategory pattern;
    pattern.id = 3;
    pattern.variationName = "MORE_RINGS";
    // The ordered type keeps keys as they were inserted; plain nlohmann::json would sort them by
    // name and hide a change of order.
    const nlohmann::ordered_json json = pattern;
    std::vector<std::string> keys;
    for (const auto& item : json.items()) {
        keys.push_back(item.key());
    }
    EXPECT_EQ(keys,
              (std::vector<std::string>{"id", "roundUseTimer", "roundTimerMaxValue",
                                        "roundDifficulty", "roundBonusesType", "rewardId",
                                        "clueHelpRewardId", "variationName", "variationParam"}));
}

TEST(ContentJson, AWrongTypeIsAnErrorNamingTheFile) {
    const std::string path = ::testing::TempDir() + "/bad-sequences.js";
    {
        // The inner block closes the stream, so the text is on disk before the reader opens the
        // file.
        std::ofstream file(path);
        file << R"({"sequences": [{"numSequence": "zero"}]})";
    }
    std::string error;
    EXPECT_FALSE(ContentReader::ReadLevelDesign(path, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
}

// A document that is not a regular file must not hang the start-up (reading a FIFO waits for a
// writer forever) and the reason names what the path is.
TEST(ContentJson, OnlyRegularFilesAreRead) {
    testing::TempDirectory dir;
    const std::string fifo = (dir / "fifo.js").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Each reason is matched in full after the path and ": ". The device case matters as much as
    // the FIFO: /dev/zero never reaches an end. The missing file gives the system's own error
    // text.
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {fifo, "is a FIFO (named pipe), not a regular file"},
        {dir.Path().string(), "is a directory, not a regular file"},
        {"/dev/zero", "is a character device, not a regular file"},
        {(dir / "missing.js").string(), "No such file or directory"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ContentReader::ReadLevelDesign(c.path, error)) << c.path;
        EXPECT_EQ(error, c.path + ": " + c.reason);
    }
}

// Every number of the content lands in a 32-bit integer: one past that range (its conversion is
// undefined) refuses the document with its place.
TEST(ContentJson, ANumberPastTheIntegerRangeIsAnErrorNamingItsPlace) {
    std::string error;
    // The place is a JSON pointer with indexes from zero, so the first sequence is /sequences/0.
    // The number is printed from its parsed value, which is why 2e107 comes back as 2e+107.
    EXPECT_FALSE(ContentReader::ParseLevelDesign(R"({"sequences": [{"numSequence": 2e107}]})",
                                                 "sequences.js", error));
    EXPECT_EQ(error, "sequences.js: /sequences/0/numSequence holds 2e+107, which is not a 32-bit "
                     "integer");
    // 4294967296 is 2 to the power 32: cut down to 32 bits it would become 0 and pass for an
    // ordinary id.
    EXPECT_FALSE(ContentReader::ParseDatabase(R"({"quizzQuestions": [{"id": 4294967296}]})",
                                              "database.js", error));
    EXPECT_EQ(error, "database.js: /quizzQuestions/0/id holds 4294967296, which is not a 32-bit "
                     "integer");
}

TEST(ContentJson, TheFixtureDocumentsRead) {
    std::string error;
    const auto sequences =
        ContentReader::ReadLevelDesign(FixtureContentDir() + "/Tavik/sequences.js", error);
    ASSERT_TRUE(sequences) << error;
    EXPECT_EQ(sequences->sequences.size(), 3u);
    EXPECT_EQ(sequences->bonuses.size(), 6u);
    const auto database =
        ContentReader::ReadDatabase(FixtureContentDir() + "/Tavik/database.js", error);
    ASSERT_TRUE(database) << error;
    // The accented letter shows that UTF-8 text comes through the reader unchanged.
    EXPECT_EQ(database->quizzQuestions[0].roundAnswer, "CHÂTEAU");
    EXPECT_EQ(database->clueQuestions[0].roundRingEasy.size(), 2u);
    EXPECT_TRUE(database->clueQuestions[1].roundRingEasy.empty());
}

// Apart from the clue categories, each list holds two entries with the same id that differ in
// another field, so the field read back tells which of them was found. For example, two sequences
// are numbered 1, with 4 and 5 quiz rounds, and FindSequence(1) must give the one with 4.
TEST(LevelDesignLookups, ReturnTheFirstMatchInListOrderOrNone) {
    LevelDesign content;
    content.sequences = {testing::MakeLevel(0, 3, 3), testing::MakeLevel(1, 4, 3),
                         testing::MakeLevel(1, 5, 3)};
    content.quizzCategories.resize(2);
    content.quizzCategories[0].id = 5;
    content.quizzCategories[0].roundDifficulty = 1;
    content.quizzCategories[1].id = 5;
    content.quizzCategories[1].roundDifficulty = 2;
    content.clueCategories.resize(1);
    content.clueCategories[0].id = 6;
    content.secretCategories = {{8, false, 0, 1, 0}, {8, true, 0, 2, 0}};
    content.rewards = {{2, {}}, {2, {{1, "1key", 0, 0, 10, 0}}}};
    content.penalties = {{4, 0, 0, 10}, {4, 0, 0, 20}};
    content.bonuses = {{1, "BonusRing"}, {1, "BonusTime"}};
    content.database.secretQuestions = {{"LOUP", 3, 1}, {"RENARD", 3, 1}};

    EXPECT_EQ(content.FindSequence(1)->quizzList.size(), 4u);
    EXPECT_EQ(content.FindQuizzPattern(5)->roundDifficulty, 1);
    EXPECT_EQ(content.FindCluePattern(6), &content.clueCategories[0]);
    EXPECT_EQ(content.FindSecretCategory(8)->roundDifficulty, 1);
    // The first reward with id 2 has no steps and the second has one, so an empty list proves that
    // the first was taken.
    EXPECT_TRUE(content.FindRewardPattern(2)->rewardStep.empty());
    EXPECT_EQ(content.FindPenalty(4)->quizzRingPercent, 10);
    EXPECT_EQ(content.FindBonus(1)->name, "BonusRing");
    EXPECT_EQ(content.FindSecretWord(3)->motSecret, "LOUP");

    EXPECT_EQ(content.FindSequence(9), nullptr);
    // Id 6 exists among the clue categories and id 5 among the quiz categories; asking each list
    // for the other's id shows that the two are not mixed.
    EXPECT_EQ(content.FindQuizzPattern(6), nullptr);
    EXPECT_EQ(content.FindCluePattern(5), nullptr);
    EXPECT_EQ(content.FindSecretCategory(1), nullptr);
    EXPECT_EQ(content.FindRewardPattern(1), nullptr);
    EXPECT_EQ(content.FindPenalty(1), nullptr);
    EXPECT_EQ(content.FindBonus(2), nullptr);
    EXPECT_EQ(content.FindSecretWord(4), nullptr);
}

TEST(LevelDesignLookups, ClueQuestionsOfASecretWordInListOrder) {
    LevelDesign content;
    content.database.clueQuestions.resize(4);
    const int secretIds[] = {7, 8, 7, 7};
    for (int i = 0; i < 4; ++i) {
        // The ids run 30, 29, 28, 27, against the list order, so a result sorted by id would not
        // match. Leaving out 29, which belongs to word 8, gives 30, 28, 27.
        content.database.clueQuestions[i].id = 30 - i;
        content.database.clueQuestions[i].secretWordId = secretIds[i];
    }
    std::vector<int> ids;
    for (const auto* clue : content.GetClueQuestions(7)) {
        ids.push_back(clue->id);
    }
    EXPECT_EQ(ids, (std::vector<int>{30, 28, 27}));
    EXPECT_TRUE(content.GetClueQuestions(99).empty());
}

// The draws read the progression record held by the LevelsLoader and the tutorial flag.
class DrawTest : public ::testing::Test {
protected:
    DrawTest() {
        // The ids are out of order on purpose of the checks: 14 is first in the list, 12 is the
        // smallest, and 30 is the only question of difficulty 2.
        content.database.quizzQuestions = {Quiz(14, 1), Quiz(12, 1), Quiz(30, 2), Quiz(13, 1)};
        content.database.secretQuestions = {{"LOUP", 1, 1}, {"OURS", 2, 1}, {"LYNX", 3, 2}};
        ProgressionDatas record;
        for (const auto& q : content.database.quizzQuestions) {
            // Every question and word gets a history entry with false, meaning not yet played or
            // given; the tests switch single entries to true.
            record.questionsHistory.push_back({q.id, false});
        }
        for (const auto& s : content.database.secretQuestions) {
            record.secretsHistory.push_back({s.secretWordId, false});
        }
        record.sequencesDatas.resize(3); // a standard record, not a left-over tutorial one
        LevelsLoader::ProgressionSave(record);
    }

    static QuizzQuestion Quiz(int id, int difficulty) {
        QuizzQuestion question;
        question.id = id;
        question.difficulty = difficulty;
        return question;
    }

    void EndTutorial() { PlayerManager::HasEndedTuto(true); }
    // A reference to the record the draws read, so a change made through it counts from the next
    // draw on.
    ProgressionDatas& Record() { return *LevelsLoader::ProgressionSave(); }

    TestServices services;
    // A new loader clears the static state, so no record from an earlier test is left when the
    // constructor body stores this one's.
    LevelsLoader loader;
    LevelDesign content;
};

TEST_F(DrawTest, TheTutorialGetsTheUnplayedQuestionWithTheSmallestId) {
    // 12 wins over 14, which stands before it in the list; once 12 is done, 13 is next. The draw
    // is therefore predictable while the tutorial has not ended.
    EXPECT_EQ(content.DrawQuizzQuestion(1)->id, 12);
    Record().ChangeQuestionHistoryState(12, true);
    EXPECT_EQ(content.DrawQuizzQuestion(1)->id, 13);
    EXPECT_EQ(content.DrawQuizzQuestion(2)->id, 30);
}

TEST_F(DrawTest, AfterTheTutorialEveryUnplayedQuestionOfTheDifficultyCanBeDrawn) {
    EndTutorial();
    std::multiset<int> drawn;
    for (int i = 0; i < 200; ++i) {
        // Drawing does not mark a question as done, otherwise the three candidates would be used
        // up after three of the 200 draws. With even odds, the chance that a given one never
        // appears is (2/3)^200, practically zero.
        drawn.insert(content.DrawQuizzQuestion(1)->id);
    }
    EXPECT_GT(drawn.count(12), 0u);
    EXPECT_GT(drawn.count(13), 0u);
    EXPECT_GT(drawn.count(14), 0u);
    EXPECT_EQ(drawn.count(30), 0u);
}

TEST_F(DrawTest, ADoneQuestionIsNeverDrawnAgain) {
    EndTutorial();
    Record().ChangeQuestionHistoryState(14, true);
    Record().ChangeQuestionHistoryState(12, true);
    // Only 13 is left at difficulty 1, so every draw must give it; the repetition would expose a
    // done question that still has a chance.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(content.DrawQuizzQuestion(1)->id, 13);
    }
}

TEST_F(DrawTest, NoQuestionLeftReportsTheDrawAndGivesNone) {
    EndTutorial();
    // 30 is the only question of difficulty 2, so marking it as done empties the choice.
    Record().ChangeQuestionHistoryState(30, true);
    LogCapture log;
    EXPECT_EQ(content.DrawQuizzQuestion(2), nullptr);

    ASSERT_EQ(services.analytics.errors.size(), 1u);
    const auto& report = services.analytics.errors[0];
    // The same message goes two ways with different weights: Info for the analytics, Error in the
    // log.
    EXPECT_EQ(report.severity, ErrorSeverity::Info);
    // Only the start and the end of the message are compared, because the record's JSON text
    // stands between them.
    const std::string head = "LevelDesign.DrawQuizzQuestion: IndexOutOfRangeError renvoyé "
                             "(IndexOutOfRangeError: index 0 is outside a list of 0).\n"
                             "HasEndedTuto : True\nSuspect(s) : rand : 0, \n"
                             "availableQuizzes : [], \nPlayerFTUEProgressionSave : {";
    EXPECT_EQ(report.message.substr(0, head.size()), head);
    const std::string tail = "availableQuizzes.Length : 0, \navailableQuizzesDatas : [].\n";
    EXPECT_EQ(report.message.substr(report.message.size() - tail.size()), tail);
    EXPECT_TRUE(log.Contains(LogLevel::Error, report.message));
}

TEST_F(DrawTest, TheTutorialReportListsTheCandidatesBeforeTheirCount) {
    Record().ChangeQuestionHistoryState(30, true);
    EXPECT_EQ(content.DrawQuizzQuestion(2), nullptr);
    ASSERT_EQ(services.analytics.errors.size(), 1u);
    // With the tutorial still running, the list comes first and the count last, the reverse of the
    // report after the tutorial. Both orders are fixed here.
    const std::string tail = "availableQuizzesDatas : [], \navailableQuizzes.Length : 0.\n";
    const auto& message = services.analytics.errors[0].message;
    EXPECT_EQ(message.substr(message.size() - tail.size()), tail);
    EXPECT_NE(message.find("HasEndedTuto : False"), std::string::npos);
}

TEST_F(DrawTest, ASuccessfulDrawReportsNothing) {
    EndTutorial();
    EXPECT_NE(content.DrawQuizzQuestion(1), nullptr);
    EXPECT_TRUE(services.analytics.errors.empty());
}

TEST_F(DrawTest, SecretWordsOfTheDifficultyNotYetGiven) {
    // LOUP and OURS share difficulty 1; with LOUP given, OURS is the only choice left.
    Record().ChangeSecretHistoryState(1, true);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(content.DrawSecretQuestion(1)->motSecret, "OURS");
    }
    EXPECT_EQ(content.DrawSecretQuestion(2)->motSecret, "LYNX");
}

TEST_F(DrawTest, WithEverySecretWordGivenOneIsGivenAgain) {
    // LYNX is the only word of difficulty 2. Unlike a quiz question, a word already given can come
    // back when nothing else remains; null is left for a difficulty with no words at all, such as
    // 5.
    Record().ChangeSecretHistoryState(3, true);
    const auto* drawn = content.DrawSecretQuestion(2);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->motSecret, "LYNX");
    EXPECT_EQ(content.DrawSecretQuestion(5), nullptr);
}

} // namespace
} // namespace tavik
