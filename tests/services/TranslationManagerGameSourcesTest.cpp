/*
 * Runs TranslationManager on the live PlayerManager and LevelsLoader and checks the parameters
 * before and after those hold anything. The content, the record, the current sequence and the
 * question are set through static members of LevelsLoader, so they can outlive a test. The fixture
 * therefore clears them first, and StartPlaying fills them again where a test needs a running
 * game.
 */
#include "content/LevelsLoader.h"
#include "platform/LogCapture.h"
#include "progression/PlayerManager.h"
#include "services/TranslationManager.h"
#include "tests/content/ContentFixtures.h"
#include "tests/support/TestServices.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

using namespace std::chrono_literals;

// The display parameters read from the game's own objects rather than from a fake.
class TranslationManagerGameSourcesTest : public ::testing::Test {
protected:
    TranslationManagerGameSourcesTest() {
        Log::SetConsoleEnabled(false);
        // The current level and question outlive a loader; a new one clears what earlier tests
        // left.
        LevelsLoader clearsGameWideState;
    }

    std::optional<std::string> Value(const std::string& name) {
        return manager.GetParameterValue(name);
    }

    // Content with two named bonus types, a progression record on it, and level 0 current.
    void StartPlaying() {
        LevelDesign content = testing::MakeContent(3, 0);
        content.bonuses = {{1, "BonusRing"}, {2, "BonusLetter"}};
        LevelsLoader::SetStandardLD(content);
        ProgressionDatas record;
        record.Init(content, "1734451503abcdef");
        // Three bonuses go to type 2, which the content above names BonusLetter. That is why
        // BonusLetter shows 3 and BonusRing shows 0 later on.
        record.AddBonusAmount(2, 3);
        LevelsLoader::ProgressionSave(record);
        LevelsLoader::CurrentSequence = content.sequences[0];
    }

    testing::TestServices services;
    LogCapture log;
    Localization kit;
    // Without a sources argument the manager reads the game's own objects.
    TranslationManager manager{kit};
};

TEST_F(TranslationManagerGameSourcesTest, NothingToShowBeforeTheGameHasStarted) {
    for (const char* name :
         {"NB LIFES", "NB KEYS", "REMAINING TIME", "BonusRing", "ANSWER", "NB BONUS"}) {
        EXPECT_EQ(Value(name), std::nullopt) << name;
    }
    // A missing level gives an empty string and not an absent value, unlike the names above, so a
    // title can still be shown with nothing after its fixed words.
    EXPECT_EQ(Value("NUM LEVEL"), "");
}

TEST_F(TranslationManagerGameSourcesTest, ShowsThePlayersResourcesAndTheCurrentRound) {
    PlayerManager player;
    player.RemainingKey(2);
    player.RemainingTimeBeforeEarningLife = 1h + 5min + 9s;
    LevelsLoader loader;
    // A player and a loader are not enough for a level number; that takes a current sequence.
    EXPECT_EQ(Value("NUM LEVEL"), "");

    StartPlaying();
    QuizzQuestion question;
    question.roundAnswer = "HÉRISSON";
    LevelsLoader::CurrentQuizzQuestion(question);

    // The 5 lives and 20 bonuses are not set in this test but are what the new PlayerManager
    // starts with. BonusClue is not in the content, yet it is a known bonus name and so shows 0.
    const std::pair<const char*, const char*> expected[] = {
        {"NB LIFES", "5"},  {"NB KEYS", "2"},       {"REMAINING TIME", "01:05:09"},
        {"NUM LEVEL", "1"}, {"BonusRing", "0"},     {"BonusLetter", "3"},
        {"BonusClue", "0"}, {"ANSWER", "HÉRISSON"}, {"NB BONUS", "20"}};
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(Value(name), value) << name;
    }

    LevelsLoader::CurrentSequence = LevelsLoader::LD->sequences[2];
    EXPECT_EQ(Value("NUM LEVEL"), "3");
    // An empty sequence puts the parameter back to the empty string, so the number of the last
    // level does not linger.
    LevelsLoader::CurrentSequence = {};
    EXPECT_EQ(Value("NUM LEVEL"), "");
}

} // namespace
} // namespace tavik
