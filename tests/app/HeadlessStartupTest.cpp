#include "app/HeadlessStartup.h"

#include "platform/SystemWallClock.h"
#include "platform/store/OpenPreferenceStore.h"
#include "progression/PreferenceKeys.h"
#include "tests/support/ContentFixtures.h"
#include "tests/support/TempDirectory.h"

#include <sstream>

#include <gtest/gtest.h>

namespace tavik {
namespace {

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
    static SystemWallClock clock;
    return OpenPreferenceStore(dataDir.Path(), clock);
}

bool Has(const std::string& text, const std::string& line) {
    return text.find(line + "\n") != std::string::npos;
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
