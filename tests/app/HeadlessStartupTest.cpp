/*
 * Runs the headless start-up on a temporary data directory and checks its exit code, its printed
 * lines and the preference store it leaves behind. Successive runs share their state through that
 * directory: a test sets the tutorial flag there, runs, then opens the store again to read the
 * result. A store that was written to is flushed and closed before the next run.
 */
#include "app/HeadlessStartup.h"

#include "platform/DataDirectoryLock.h"
#include "platform/SystemWallClock.h"
#include "platform/store/OpenPreferenceStore.h"
#include "progression/PreferenceKeys.h"
#include "tests/content/ContentFixtures.h"
#include "tests/support/TempDirectory.h"

#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>
#include <unistd.h>

namespace tavik {
namespace {

// Captures what the run prints and returns it whole; the exit code is handed back only to a caller
// that passes a pointer for it.
std::string StartUp(const testing::TempDirectory& dataDir, const std::string& contentDir,
                    int* exitCode = nullptr) {
    HeadlessStartup::Options options;
    options.contentDir = contentDir;
    options.dataDir = dataDir.Path().string();
    std::ostringstream out;
    const int code = HeadlessStartup::Run(options, out);
    if (exitCode != nullptr) {
        *exitCode = code;
    }
    return out.str();
}

// What the game left in the data directory's preference store.
std::unique_ptr<PreferenceStore> StoreOf(const testing::TempDirectory& dataDir) {
    // Static, so the clock outlives the store returned to the caller.
    static SystemWallClock clock;
    return OpenPreferenceStore(dataDir.Path(), clock);
}

// The added newline ties the match to the end of a printed line: "bonus: 2" is not found in
// "bonus: 20". The start is not tied, so a line's tail would match too.
bool Has(const std::string& text, const std::string& line) {
    return text.find(line + "\n") != std::string::npos;
}

// A second game on a directory in use says so and leaves the store as the first one has it.
TEST(HeadlessStartup, ADirectoryInUseIsLeftAlone) {
    testing::TempDirectory dataDir;
    {
        auto preferences = StoreOf(dataDir);
        preferences->SetInt(prefs::HAS_ENDED_TUTO, 1);
        ASSERT_TRUE(preferences->Flush());
    }
    // This first run must come before the lock is taken: it creates the record that the refused
    // run has to leave as it is.
    StartUp(dataDir, testing::FixtureContentDir());
    const std::string record = StoreOf(dataDir)->GetString(prefs::PLAYER_PROGRESSION_SAVE);
    ASSERT_FALSE(record.empty());
    const auto files = [&] {
        std::vector<std::pair<std::string, std::uintmax_t>> found;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir.Path())) {
            found.emplace_back(entry.path().filename().string(), entry.file_size());
        }
        // Directory iteration has no promised order, so the names are sorted to make two listings
        // comparable.
        std::sort(found.begin(), found.end());
        return found;
    };

    const DataDirectoryLock firstGame(dataDir.Path());
    // Listed after the lock is taken, so whatever the lock itself leaves in the directory counts
    // in both listings.
    const auto before = files();
    int code = 0;
    const auto out = StartUp(dataDir, testing::FixtureContentDir(), &code);
    EXPECT_EQ(code, 1);
    // Lock and run live in this one test process, so the process named as the other game is our
    // own.
    EXPECT_EQ(out, "cannot use the data directory " + dataDir.Path().string() +
                       ": another game (process " + std::to_string(getpid()) +
                       ") is running on it\n");
    EXPECT_EQ(files(), before);
    EXPECT_EQ(StoreOf(dataDir)->GetString(prefs::PLAYER_PROGRESSION_SAVE), record);
}

TEST(HeadlessStartup, AFirstLaunchWaitsForTheTutorial) {
    testing::TempDirectory dataDir;
    int code = -1;
    const auto out = StartUp(dataDir, testing::FixtureContentDir(), &code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(Has(out, "content loaded: 3 levels, 5 quiz questions, 9 clue questions, 3 secret "
                         "words; tutorial: 1 level"))
        << out;
    EXPECT_TRUE(Has(out, "tutorial: not ended")) << out;
    EXPECT_TRUE(Has(out, "lives: 5, keys: 0, bonus: 0")) << out;
    EXPECT_TRUE(Has(out, "saved: no (saving waits for the end of the tutorial)")) << out;
    // The printed line is not enough: the store itself must hold no record.
    EXPECT_FALSE(StoreOf(dataDir)->HasKey(prefs::PLAYER_PROGRESSION_SAVE));
}

TEST(HeadlessStartup, AfterTheTutorialTheRecordIsCreatedThenRestored) {
    testing::TempDirectory dataDir;
    {
        auto preferences = StoreOf(dataDir);
        preferences->SetInt(prefs::HAS_ENDED_TUTO, 1);
        ASSERT_TRUE(preferences->Flush());
    }
    const auto first = StartUp(dataDir, testing::FixtureContentDir());
    EXPECT_TRUE(Has(first, "progression record: created")) << first;
    EXPECT_TRUE(Has(first, "lives: 5, keys: 0, bonus: 20")) << first;
    EXPECT_TRUE(Has(first, "saved: yes")) << first;
    // Read before the second run, which saves again and so may replace this text.
    const auto stored = StoreOf(dataDir)->GetString(prefs::PLAYER_PROGRESSION_SAVE);

    const auto second = StartUp(dataDir, testing::FixtureContentDir());
    EXPECT_TRUE(Has(second, "progression record: restored")) << second;
    EXPECT_TRUE(Has(second, "saved: yes")) << second;
    // Same player, same levels; only the clue orders are drawn again at each start.
    const auto before = nlohmann::json::parse(stored);
    const auto after =
        nlohmann::json::parse(StoreOf(dataDir)->GetString(prefs::PLAYER_PROGRESSION_SAVE));
    EXPECT_EQ(after["userId"], before["userId"]);
    EXPECT_EQ(after["sequencesDatas"].size(), before["sequencesDatas"].size());
}

TEST(HeadlessStartup, MissingContentFails) {
    testing::TempDirectory dataDir;
    int code = -1;
    const auto out = StartUp(dataDir, "/nonexistent/content", &code);
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(Has(out, "content could not be loaded from /nonexistent/content (see the log)"))
        << out;
}

} // namespace
} // namespace tavik
