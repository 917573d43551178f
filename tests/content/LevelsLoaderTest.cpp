/*
 * Follows LevelsLoader through start-up, saving and the change between tutorial and standard
 * content. Each test prepares the preference store, calls Start() on the fixture folder and looks
 * at the static state, the recorded hook calls and the stored JSON. Saves are handed to background
 * workers and reach the store only when Frame() runs, apart from the variant that saves at once.
 * The two tutorial keys in the store decide which content and record are current and whether a
 * save is allowed.
 */
#include "content/LevelsLoader.h"

#include "content/ContentReader.h"
#include "content/MultiThreadHandler.h"
#include "platform/LogCapture.h"
#include "progression/PlayerManager.h"
#include "progression/PreferenceKeys.h"
#include "tests/content/ContentFixtures.h"
#include "tests/content/RecordingStartupHooks.h"
#include "tests/support/TestServices.h"

#include <filesystem>
#include <regex>

#include <gtest/gtest.h>

namespace tavik {
namespace {

using Calls = std::vector<std::string>;
using Result = LevelsLoader::StartResult;

class LevelsLoaderTest : public ::testing::Test {
protected:
    // One frame of the main loop, once the background saves have finished.
    void Frame(double seconds = 1.0 / 60) {
        // The wait makes the result independent of thread timing: whatever the workers were doing
        // is finished before Update() deals with it. The clock moves before both updates, so that
        // delays are measured against the new time.
        threads.WaitForWorkers();
        services.gameClock.Advance(seconds);
        threads.Update();
        loader.Update();
    }

    Result Start() { return loader.Start(testing::FixtureContentDir()); }

    void EndTutorial() { PlayerManager::HasEndedTuto(true); }

    std::string Stored() const { return services.store.GetString(prefs::PLAYER_PROGRESSION_SAVE); }

    // The ordered form keeps the keys in the order they were written, so records can be compared
    // with the stored save as plain text.
    static std::string Json(const ProgressionDatas& record) {
        return nlohmann::ordered_json(record).dump();
    }

    // A record made for the fixture's standard content, stored as a previous run left it.
    ProgressionDatas StoreRecordOf(LevelDesign content, const std::string& userId) {
        // Only the store is written, not the loader's static record, so Start() has to find the
        // record by reading it.
        ProgressionDatas record;
        record.Init(content, userId);
        services.store.SetString(prefs::PLAYER_PROGRESSION_SAVE, Json(record));
        return record;
    }

    static LevelDesign FixtureStandardContent() {
        std::string error;
        const auto folder = testing::FixtureContentDir() + "/Tavik/";
        auto content = ContentReader::ReadLevelDesign(folder + "sequences.js", error);
        // The two documents are read apart and joined: the database goes into the LevelDesign that
        // came from sequences.js.
        content->database = *ContentReader::ReadDatabase(folder + "database.js", error);
        return *content;
    }

    // Counts lines equal to the text as a whole, not lines that merely contain it.
    int LinesLogged(const std::string& text) const {
        const auto lines = log.Texts();
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }

    testing::TestServices services;
    LogCapture log;
    MultiThreadHandler threads;
    testing::RecordingStartupHooks hooks;
    // Built last, because it takes the address of hooks and works with the services declared above
    // it.
    LevelsLoader loader{&hooks};
};

TEST_F(LevelsLoaderTest, FirstLaunchStartsTheTutorialHalfASecondLater) {
    EXPECT_EQ(Start(), Result::TutorialStarted);
    EXPECT_EQ(LevelsLoader::LD, &LevelsLoader::save_FTUE_LD);
    EXPECT_EQ(LevelsLoader::LD->sequences.size(), 1u);
    EXPECT_EQ(LevelsLoader::LD->database.quizzQuestions.size(), 3u);
    EXPECT_EQ(LevelsLoader::save_STANDARD_LD.sequences.size(), 3u);
    EXPECT_EQ(LevelsLoader::save_STANDARD_LD.database.quizzQuestions.size(), 5u);
    // The default of -1 tells a stored 0 from a missing key, so this proves that Start() wrote the
    // flag.
    EXPECT_EQ(services.store.GetInt(prefs::HAS_ENDED_TUTO, -1), 0);
    EXPECT_TRUE(services.device.keepAwake);
    EXPECT_TRUE(log.Contains("Content folder: " + testing::FixtureContentDir()));
    EXPECT_EQ(hooks.calls, (Calls{"InitializeLevelGradient 1"}));

    // 0.49 and 0.01 seconds add up to the half second: nothing may start before it, and the
    // further second shows that the tutorial and the ads start only once.
    Frame(0.49);
    EXPECT_EQ(hooks.calls.size(), 1u);
    Frame(0.01);
    EXPECT_EQ(hooks.calls, (Calls{"InitializeLevelGradient 1", "StartTuto", "InitAds"}));
    Frame(1);
    EXPECT_EQ(hooks.calls.size(), 3u);

    // The tutorial has no record yet, so a save request has nothing to write and must not even log
    // that it is saving.
    EXPECT_EQ(LevelsLoader::ProgressionSave(), nullptr);
    loader.SaveProgression();
    Frame();
    EXPECT_FALSE(services.store.HasKey(prefs::PLAYER_PROGRESSION_SAVE));
    EXPECT_EQ(LinesLogged("Saving..."), 0);
}

TEST_F(LevelsLoaderTest, AfterTheTutorialANewRecordIsMadeSavedAndListed) {
    EndTutorial();
    // The presence of this key is what counts, not its value: 0 still means that the last tutorial
    // screen is open. Left over from a previous run, it is removed by Start(), otherwise saving
    // would stay blocked.
    services.store.SetInt(prefs::STILL_TUTO, 0);
    EXPECT_EQ(Start(), Result::RecordCreated);
    EXPECT_FALSE(services.store.HasKey(prefs::STILL_TUTO));
    EXPECT_EQ(LevelsLoader::LD, &LevelsLoader::save_STANDARD_LD);
    EXPECT_EQ(hooks.calls, (Calls{"InitLevelList 3", "InitAds"}));

    const auto* record = LevelsLoader::ProgressionSave();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->sequencesDatas.size(), 3u);
    EXPECT_EQ(record->questionsHistory.size(), 5u);
    // The digits are fixed in the test while the six letters vary, so the id is matched by a
    // pattern.
    EXPECT_TRUE(std::regex_match(record->userId, std::regex("1734451503[A-Za-z]{6}")))
        << record->userId;

    EXPECT_FALSE(services.store.HasKey(prefs::PLAYER_PROGRESSION_SAVE)); // not before the frame
    Frame();
    EXPECT_EQ(Stored(), Json(*record));
    EXPECT_EQ(loader.currentSaveJSON(), Stored());
    const auto lines = log.Texts(LogLevel::Info);
    // The second search begins at "Saving...", which checks the order of the two lines; if the
    // first is missing, the search starts at the end and fails as well.
    const auto saving = std::find(lines.begin(), lines.end(), "Saving...");
    EXPECT_NE(std::find(saving, lines.end(), "Save done."), lines.end());
}

TEST_F(LevelsLoaderTest, AStoredRecordIsReadBackAndBroughtInLineWithTheContent) {
    auto content = FixtureStandardContent();
    // The stored record knows two levels and the content has three. Start() must add the third
    // while keeping the user id and the unlocked rounds of the others.
    content.sequences.pop_back();
    auto stored = StoreRecordOf(content, "1700000000abcdef");
    EndTutorial();
    EXPECT_EQ(Start(), Result::RecordRestored);
    const auto* record = LevelsLoader::ProgressionSave();
    EXPECT_EQ(record->userId, "1700000000abcdef");
    EXPECT_EQ(record->sequencesDatas.size(), 3u);
    EXPECT_EQ(record->sequencesDatas[0].quizzListUnlocked,
              stored.sequencesDatas[0].quizzListUnlocked);
    // The record brought up to date is saved again, so the store also holds all three levels after
    // a frame.
    Frame();
    EXPECT_EQ(Stored(), Json(*record));
    EXPECT_EQ(hooks.calls, (Calls{"InitLevelList 3", "InitAds"}));
}

TEST_F(LevelsLoaderTest, AStoredRecordWithoutUserIdGetsOneAndIsSavedWithIt) {
    StoreRecordOf(FixtureStandardContent(), "");
    EndTutorial();
    Start();
    const auto userId = LevelsLoader::ProgressionSave()->userId;
    // Ten digits and six letters make the 16 characters.
    EXPECT_EQ(userId.size(), 16u);
    Frame();
    EXPECT_EQ(nlohmann::json::parse(Stored())["userId"], userId);
}

TEST_F(LevelsLoaderTest, AnUnreadableStoredRecordIsKeptAsideAndANewOneMade) {
    // The closing brace is missing, so this is not valid JSON at all, quite apart from the text
    // where a number belongs.
    const std::string broken = R"({"sequencesDatas": [{"numSequence": "one"}], "userId": "x")";
    services.store.SetString(prefs::PLAYER_PROGRESSION_SAVE, broken);
    EndTutorial();
    EXPECT_EQ(Start(), Result::RecordCreated);
    // The broken text is kept exactly as it was, so nothing is lost when the new record overwrites
    // the main key.
    EXPECT_EQ(services.store.GetString("PlayerProgressionSave.broken.1"), broken);
    ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Texts(LogLevel::Error)[0].find("PlayerProgressionSave.broken.1"),
              std::string::npos);
    Frame();
    EXPECT_EQ(Stored(), Json(*LevelsLoader::ProgressionSave()));
    EXPECT_EQ(hooks.calls, (Calls{"InitLevelList 3", "InitAds"}));
}

// Each broken record is kept, the newest first; past three the oldest goes.
TEST_F(LevelsLoaderTest, EveryBrokenRecordIsKeptUpToThree) {
    EndTutorial();
    // Four ways to be unreadable: text that is not JSON, a number beyond the integer range, the
    // value 99 in an unlock list, and an array in place of the object.
    const std::vector<std::string> broken = {"{not json", R"({"bonusesTotalCount": 1e300})",
                                             R"({"sequencesDatas": [{"clueListUnlocked": [99]}]})",
                                             "[]"};
    // The key without a number is not one of the three slots, so it must be neither moved nor
    // overwritten.
    services.store.SetString("PlayerProgressionSave.broken", "kept by an earlier version");
    for (const std::string& text : broken) {
        services.store.SetString(prefs::PLAYER_PROGRESSION_SAVE, text);
        // A new loader for each text stands for a new launch of the game, with the static state
        // cleared.
        LevelsLoader again{&hooks};
        ASSERT_EQ(again.Start(testing::FixtureContentDir()), Result::RecordCreated) << text;
    }
    // Four texts pass through three slots, each newcomer pushing the others down by one. At the
    // end slots 1, 2 and 3 hold broken[3], broken[2] and broken[1], and broken[0] is gone.
    EXPECT_EQ(services.store.GetString("PlayerProgressionSave.broken.1"), broken[3]);
    EXPECT_EQ(services.store.GetString("PlayerProgressionSave.broken.2"), broken[2]);
    EXPECT_EQ(services.store.GetString("PlayerProgressionSave.broken.3"), broken[1]);
    EXPECT_FALSE(services.store.HasKey("PlayerProgressionSave.broken.4"));
    EXPECT_EQ(services.store.GetString("PlayerProgressionSave.broken"),
              "kept by an earlier version");
}

// An old record (version 1) whose owned amounts were summed into the stock overflowed; read
// now, its amounts are clamped and the sum stays in range (the sanitizer build checks it).
TEST_F(LevelsLoaderTest, HugeStoredAmountsAreClampedAndNeverOverflow) {
    auto record = StoreRecordOf(FixtureStandardContent(), "1734451503abcdef");
    for (auto& owned : record.bonusesOwned) {
        owned.amount = 2147483647;
    }
    // The record says version 1 and the separate version key is removed, so nothing in the store
    // claims a later format.
    record.saveVersion = 1;
    services.store.DeleteKey(prefs::SAVE_VERSION);
    services.store.SetString(prefs::PLAYER_PROGRESSION_SAVE, Json(record));
    EndTutorial();
    EXPECT_EQ(Start(), Result::RecordRestored);
    const auto* restored = LevelsLoader::ProgressionSave();
    // Each of the six amounts is cut to 1000000, which gives 6000000. Uncut, the sum would be
    // 12884901882, far beyond a 32-bit integer.
    EXPECT_EQ(restored->bonusesTotalCount, 6 * 1000000);
    EXPECT_EQ(restored->GetBonusOwnedAmount(), 6 * 1000000);
}

TEST_F(LevelsLoaderTest, AMissingDocumentStopsTheStartUp) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "content-without-ftue";
    // The folder has a fixed name and may remain from an earlier run, hence the overwriting copies
    // and the removal of ftue.js.
    std::filesystem::create_directories(folder / "Tavik");
    for (const char* name : {"sequences.js", "database.js"}) {
        std::filesystem::copy_file(
            std::filesystem::path(testing::FixtureContentDir()) / "Tavik" / name,
            folder / "Tavik" / name, std::filesystem::copy_options::overwrite_existing);
    }
    std::filesystem::remove(folder / "Tavik" / "ftue.js");
    EndTutorial();
    EXPECT_EQ(loader.Start(folder.string()), Result::Failed);
    ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Texts(LogLevel::Error)[0].find("ftue.js"), std::string::npos);
    EXPECT_TRUE(hooks.calls.empty());
    EXPECT_EQ(LevelsLoader::ProgressionSave(), nullptr);
    // Even a frame after the failed start must write nothing; a save here would put a record
    // without content into the store.
    Frame();
    EXPECT_FALSE(services.store.HasKey(prefs::PLAYER_PROGRESSION_SAVE));
}

TEST_F(LevelsLoaderTest, ALeftOverTutorialRecordIsReplacedOnRead) {
    Start();
    ProgressionDatas tutorialRecord;
    tutorialRecord.Init(LevelsLoader::save_FTUE_LD, "1700000000tutoId");
    // A one-level tutorial record, set by hand, is then read at three moments: during the
    // tutorial, on its last screen, and after it.
    LevelsLoader::ProgressionSave(tutorialRecord);
    EXPECT_EQ(LevelsLoader::ProgressionSave()->sequencesDatas.size(), 1u); // tutorial running

    EndTutorial();
    // While this key exists, the tutorial record is returned as it is, although the tutorial
    // counts as ended, because the last screen still shows it.
    services.store.SetInt(prefs::STILL_TUTO, 0);
    EXPECT_EQ(LevelsLoader::ProgressionSave()->sequencesDatas.size(), 1u); // last end screen

    services.store.DeleteKey(prefs::STILL_TUTO);
    // This read has side effects: it builds a standard record of three levels, keeps the user id,
    // makes the standard content current and asks for a save, which the next frame stores.
    const auto* record = LevelsLoader::ProgressionSave();
    EXPECT_EQ(record->sequencesDatas.size(), 3u);
    EXPECT_EQ(record->userId, "1700000000tutoId");
    EXPECT_EQ(LevelsLoader::LD, &LevelsLoader::save_STANDARD_LD);
    Frame();
    EXPECT_EQ(Stored(), Json(*record));
}

TEST_F(LevelsLoaderTest, SavingWaitsWhileTheLastTutorialScreenIsOpen) {
    EndTutorial();
    Start();
    // Lets the start-up's own save reach the store first, so that it cannot be taken for one of
    // the saves that must wait.
    Frame();
    const auto before = Stored();
    services.store.SetInt(prefs::STILL_TUTO, 0);
    LevelsLoader::ProgressionSave()->bonusesTotalCount = 3;
    // Both ways of saving are tried, since either could write while the key is set.
    loader.SaveProgression();
    loader.SaveProgressionNotThread();
    Frame();
    EXPECT_EQ(Stored(), before);
}

TEST_F(LevelsLoaderTest, TwoSavesInQuickSuccessionKeepTheLatestRecord) {
    EndTutorial();
    Start();
    // A reference to the live record, so its amount changes between the two requests without being
    // stored again.
    auto& record = *LevelsLoader::ProgressionSave();
    record.bonusesTotalCount = 1;
    loader.SaveProgression();
    record.bonusesTotalCount = 2;
    loader.SaveProgression();
    Frame();
    EXPECT_EQ(nlohmann::json::parse(Stored())["bonusesTotalCount"], 2);
    // One line from the start-up's save and one from each of the two calls. All three were asked
    // for before the frame, yet the store must end with the last amount, 2.
    EXPECT_EQ(LinesLogged("Saving..."), 3);
}

TEST_F(LevelsLoaderTest, SavingAtOnceStoresWithoutAFrame) {
    EndTutorial();
    Start();
    // Changed after Start() asked for its save, so only the immediate save can contain the 4; an
    // older one arriving later would put back the previous step.
    LevelsLoader::ProgressionSave()->FTUECurrentStepIndex = 4;
    loader.SaveProgressionNotThread();
    EXPECT_EQ(nlohmann::json::parse(Stored())["FTUECurrentStepIndex"], 4);
    Frame(); // the start-up's background save is older and is dropped
    EXPECT_EQ(nlohmann::json::parse(Stored())["FTUECurrentStepIndex"], 4);
}

TEST_F(LevelsLoaderTest, TheFirstTutorialEndMakesTheStandardRecordAndTheLevelList) {
    Start();
    ProgressionDatas tutorialRecord;
    tutorialRecord.Init(LevelsLoader::save_FTUE_LD, "1700000000tutoId");
    LevelsLoader::ProgressionSave(tutorialRecord);
    EndTutorial();
    // HAS_ENDED_TUTO_ONCE is not set here, which makes this the first end: the standard record is
    // created with the tutorial's user id, and the level list is built because Start() had only
    // begun the tutorial.
    loader.QuitTutorial();
    const auto* record = LevelsLoader::ProgressionSave();
    EXPECT_EQ(record->sequencesDatas.size(), 3u);
    EXPECT_EQ(record->userId, "1700000000tutoId");
    EXPECT_EQ(hooks.calls.back(), "InitLevelList 3");
    Frame();
    EXPECT_EQ(Stored(), Json(*record));
}

TEST_F(LevelsLoaderTest, ReplayingTheTutorialLeavesTheStandardRecordAlone) {
    EndTutorial();
    // Marks the tutorial as finished before, so what follows is a replay and not a first run.
    services.store.SetInt(prefs::HAS_ENDED_TUTO_ONCE, 1);
    Start();
    // A visible trace of progress: a record made anew after the replay would not have this round
    // done.
    LevelsLoader::ProgressionSave()->sequencesDatas[0].quizzListUnlocked[0] = RoundState::DONE;
    loader.SaveProgression();
    Frame();
    const auto standard = Stored();
    // Clears the calls made by Start(), so the later comparisons contain only what the replay
    // causes.
    hooks.calls.clear();

    loader.RestartTuto();
    EXPECT_EQ(LevelsLoader::LD, &LevelsLoader::save_FTUE_LD);
    EXPECT_FALSE(services.store.HasKey(prefs::HAS_ENDED_TUTO));
    EXPECT_EQ(hooks.calls, (Calls{"StartTuto forced"}));
    ProgressionDatas tutorialRecord;
    tutorialRecord.Init(*LevelsLoader::LD, "other");
    // The tutorial's record takes the place of the standard one in memory only. The save that
    // follows must leave the store alone, because the stored text is the only copy of the player's
    // progress during the replay.
    LevelsLoader::ProgressionSave(tutorialRecord);
    loader.SaveProgression();
    Frame();
    EXPECT_EQ(Stored(), standard);

    EndTutorial();
    // Leaving the replay brings the standard record back from the store, with the done round still
    // in it.
    loader.QuitTutorial();
    const auto* record = LevelsLoader::ProgressionSave();
    EXPECT_EQ(record->sequencesDatas[0].quizzListUnlocked[0], RoundState::DONE);
    EXPECT_EQ(LevelsLoader::LD, &LevelsLoader::save_STANDARD_LD);
    EXPECT_EQ(hooks.calls, (Calls{"StartTuto forced"})); // no second level list
    Frame();
    EXPECT_EQ(Stored(), Json(*record));
}

TEST_F(LevelsLoaderTest, UpdateLevelsAsksTheLevelList) {
    // Works without Start(): the call is passed straight on to the hooks.
    loader.UpdateLevels();
    EXPECT_EQ(hooks.calls, (Calls{"UpdateLevelList"}));
}

TEST_F(LevelsLoaderTest, TheCurrentQuestionHasTwoTypedViews) {
    EXPECT_EQ(LevelsLoader::CurrentQuestion(), nullptr);
    QuizzQuestion quiz;
    quiz.id = 3;
    // One current question is held at a time. Setting a quiz question leaves the clue view null
    // and the other way round, while CurrentQuestion() gives whichever is set through the common
    // base.
    LevelsLoader::CurrentQuizzQuestion(quiz);
    EXPECT_EQ(LevelsLoader::CurrentQuestion()->id, 3);
    EXPECT_EQ(LevelsLoader::CurrentQuizzQuestion()->id, 3);
    EXPECT_EQ(LevelsLoader::CurrentClueQuestion(), nullptr);
    ClueQuestion clue;
    clue.id = 4;
    LevelsLoader::CurrentClueQuestion(clue);
    EXPECT_EQ(LevelsLoader::CurrentQuestion()->id, 4);
    EXPECT_EQ(LevelsLoader::CurrentQuizzQuestion(), nullptr);
}

TEST_F(LevelsLoaderTest, TheRoundPatternKnowsItsClass) {
    Start();
    const auto& quizPattern = LevelsLoader::LD->quizzCategories[0];
    LevelsLoader::CurrentRoundPattern = CurrentRoundPattern(quizPattern);
    EXPECT_TRUE(LevelsLoader::CurrentRoundPattern.RoundType == typeid(QuizzCategory));
    // The address is compared, not the content: the pattern points into the current LevelDesign
    // instead of holding a copy, so that content has to outlive it.
    EXPECT_EQ(LevelsLoader::CurrentRoundPattern.Quizz(), &quizPattern);
    EXPECT_EQ(LevelsLoader::CurrentRoundPattern.Clue(), nullptr);
    LevelsLoader::CurrentRoundPattern = CurrentRoundPattern(LevelsLoader::LD->clueCategories[1]);
    EXPECT_TRUE(LevelsLoader::CurrentRoundPattern.IsClue());
    EXPECT_EQ(LevelsLoader::CurrentRoundPattern.Clue()->variationName, "EMPTY_RINGS");
}

TEST_F(LevelsLoaderTest, ANewLoaderStartsFromAnEmptyState) {
    Start();
    LevelsLoader::CurrentSequence.numSequence = 2;
    LevelsLoader::CurrentSecretQuestion = SecretQuestion{"LOUP", 1, 1};
    QuizzQuestion quiz;
    LevelsLoader::CurrentQuizzQuestion(quiz);
    // The state is static and shared by all loaders, so building a second one clears what the
    // first had set and makes itself the instance. The fixture counts on this to keep its tests
    // apart.
    LevelsLoader fresh;
    EXPECT_EQ(LevelsLoader::LD, nullptr);
    EXPECT_EQ(LevelsLoader::CurrentSequence.numSequence, 0);
    EXPECT_FALSE(LevelsLoader::CurrentSecretQuestion);
    EXPECT_EQ(LevelsLoader::CurrentQuestion(), nullptr);
    EXPECT_EQ(LevelsLoader::CurrentRoundPattern.RoundPattern, nullptr);
    EXPECT_EQ(LevelsLoader::instance, &fresh);
}

} // namespace
} // namespace tavik
