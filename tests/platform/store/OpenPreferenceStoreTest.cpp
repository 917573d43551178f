/*
 * Opens the preference store and checks which kind comes back: the SQLite one when the folder can
 * be used, otherwise one in memory, after two error lines. The failing cases are built from real
 * file system obstacles, and a database saved beforehand must come through unchanged.
 */
#include "platform/store/OpenPreferenceStore.h"

#include "platform/LogCapture.h"
#include "platform/ManualWallClock.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "tests/support/TempDirectory.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace tavik {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string WITHOUT_SAVING =
    "Preferences: the game runs without saving; nothing will be kept after it closes";

TEST(OpenPreferenceStoreTest, GivesTheDatabaseWhenItOpens) {
    Log::SetConsoleEnabled(false);
    testing::TempDirectory temp;
    LogCapture log;
    // The "data" folder does not exist yet; opening has to create it.
    auto store = OpenPreferenceStore(temp / "data", ManualWallClock{});
    EXPECT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

TEST(OpenPreferenceStoreTest, FallsBackToMemoryWhenStorageCannotBeOpened) {
    Log::SetConsoleEnabled(false);
    testing::TempDirectory temp;
    std::ofstream(temp / "a-file") << "in the way";
    // A saved database whose journal cannot be made beside it.
    const auto blocked = temp / "blocked";
    {
        // The inner scope closes the database before its journal's path is blocked and its bytes
        // are read.
        std::filesystem::create_directories(blocked);
        auto store = SqlitePreferenceStore::Open(blocked, ManualWallClock{});
        store->SetInt("RemainingLife", 2);
        ASSERT_TRUE(store->Flush());
    }
    // SQLite keeps its write-ahead log under this name; a directory there cannot be opened as a
    // file.
    std::filesystem::create_directories(blocked / "preferences.sqlite-wal");
    const auto saved = ReadFile(blocked / "preferences.sqlite");

    struct Case {
        std::filesystem::path dataDir;
        std::string reason;
    };
    // "a-file" is a plain file, so no folder can be made under it.
    const std::vector<Case> cases{
        {temp / "a-file" / "tavik", "Not a directory"},
        {blocked, "unable to open database file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataDir);
        LogCapture log;
        auto store = OpenPreferenceStore(c.dataDir, ManualWallClock{});
        ASSERT_NE(dynamic_cast<MemoryPreferenceStore*>(store.get()), nullptr);
        const std::string path = (c.dataDir / "preferences.sqlite").string();
        // The whole list is compared: the cause comes first, then the notice, and nothing else.
        EXPECT_EQ(log.Texts(LogLevel::Error),
                  (std::vector<std::string>{"Preferences: cannot open " + path + ": " + c.reason,
                                            WITHOUT_SAVING}));
        // The game keeps running on what it holds.
        store->SetInt("RemainingLife", 4);
        EXPECT_EQ(store->GetInt("RemainingLife"), 4);
    }
    // The file held 2 and the memory store was given 4, so a write that reached the disk would
    // show. Comparing inside EXPECT_TRUE keeps a failure from printing the whole database.
    EXPECT_TRUE(ReadFile(blocked / "preferences.sqlite") == saved) << "the saved file changed";
}

} // namespace
} // namespace tavik
