#include "app/HeadlessStartup.h"

#include "platform/store/MemoryPreferenceStore.h"
#include "progression/PreferenceKeys.h"
#include "tests/support/ContentFixtures.h"

#include <sstream>

#include <gtest/gtest.h>

namespace tavik {
namespace {

std::string StartUp(PreferenceStore& store, const std::string& contentDir,
                    int* exitCode = nullptr) {
    HeadlessStartup::Options options;
    options.contentDir = contentDir;
    options.dataDir = "/tmp/tavik-test";
    std::ostringstream out;
    const int code = HeadlessStartup::Run(options, store, out);
    if (exitCode != nullptr) {
        *exitCode = code;
    }
    return out.str();
}

bool Has(const std::string& text, const std::string& line) {
    return text.find(line + "\n") != std::string::npos;
}

TEST(HeadlessStartup, AFirstLaunchWaitsForTheTutorial) {
    MemoryPreferenceStore store;
    int code = -1;
    const auto out = StartUp(store, testing::FixtureContentDir(), &code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(Has(out, "content loaded: 3 levels, 5 quiz questions, 9 clue questions, 3 secret "
                         "words; tutorial: 1 level"))
        << out;
    EXPECT_TRUE(Has(out, "tutorial: not ended")) << out;
    EXPECT_TRUE(Has(out, "lives: 5, keys: 0, bonus: 0")) << out;
    EXPECT_TRUE(Has(out, "saved: no (saving waits for the end of the tutorial)")) << out;
    EXPECT_FALSE(store.HasKey(prefs::PLAYER_PROGRESSION_SAVE));
}

TEST(HeadlessStartup, AfterTheTutorialTheRecordIsCreatedThenRestored) {
    MemoryPreferenceStore store;
    store.SetInt(prefs::HAS_ENDED_TUTO, 1);
    const auto first = StartUp(store, testing::FixtureContentDir());
    EXPECT_TRUE(Has(first, "progression record: created")) << first;
    EXPECT_TRUE(Has(first, "lives: 5, keys: 0, bonus: 20")) << first;
    EXPECT_TRUE(Has(first, "saved: yes")) << first;
    const auto stored = store.GetString(prefs::PLAYER_PROGRESSION_SAVE);

    const auto second = StartUp(store, testing::FixtureContentDir());
    EXPECT_TRUE(Has(second, "progression record: restored")) << second;
    EXPECT_TRUE(Has(second, "saved: yes")) << second;
    // Same player, same levels; only the clue orders are drawn again at each start.
    const auto before = nlohmann::json::parse(stored);
    const auto after = nlohmann::json::parse(store.GetString(prefs::PLAYER_PROGRESSION_SAVE));
    EXPECT_EQ(after["userId"], before["userId"]);
    EXPECT_EQ(after["sequencesDatas"].size(), before["sequencesDatas"].size());
}

TEST(HeadlessStartup, MissingContentFails) {
    MemoryPreferenceStore store;
    int code = -1;
    const auto out = StartUp(store, "/nonexistent/content", &code);
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(Has(out, "content could not be loaded from /nonexistent/content (see the log)"))
        << out;
}

} // namespace
} // namespace tavik
