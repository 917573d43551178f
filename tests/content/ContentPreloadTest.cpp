/*
 * Checks that content read ahead by ContentPreload equals what a direct Read() gives, for good
 * documents and for broken ones. The direct read serves as the reference: its sizes must match
 * what Take() hands over, and its error text must match both Error() and the line logged when
 * LevelsLoader::Start() fails. The broken cases run one test body over a copied content folder
 * with one document spoiled each time.
 */
#include "content/ContentPreload.h"

#include "content/LevelsLoader.h"
#include "platform/LogCapture.h"
#include "tests/content/ContentFixtures.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestServices.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

namespace tavik {
namespace {

TEST(ContentPreloadTest, HandsOverWhatTheCallingThreadWouldRead) {
    const auto read = ContentPreload::Read(testing::FixtureContentDir());
    ASSERT_EQ(read.error, "");
    ContentPreload preload(testing::FixtureContentDir());
    // Called without asking Ready() first: Take() itself has to wait until the reading is
    // finished.
    const auto taken = preload.Take();
    EXPECT_TRUE(preload.Ready());
    EXPECT_EQ(taken.error, "");
    EXPECT_EQ(taken.standard.sequences.size(), read.standard.sequences.size());
    EXPECT_EQ(taken.standard.database.quizzQuestions.size(),
              read.standard.database.quizzQuestions.size());
    EXPECT_EQ(taken.standard.database.clueQuestions.size(),
              read.standard.database.clueQuestions.size());
    EXPECT_EQ(taken.tutorial.sequences.size(), read.tutorial.sequences.size());
    // Without these two checks, a pair of empty results would pass as equal.
    EXPECT_FALSE(taken.standard.sequences.empty());
    EXPECT_FALSE(taken.tutorial.sequences.empty());
}

struct BrokenDocument {
    const char* name;
    const char* document;
    // Receives the path of the copied document and damages it in place.
    std::function<void(const std::filesystem::path&)> spoil;
};

class ContentPreloadBrokenTest : public ::testing::TestWithParam<BrokenDocument> {};

// A broken document stops the start with its own name and reason, as reading it at once would.
TEST_P(ContentPreloadBrokenTest, GivesTheReasonAndTheStartFails) {
    testing::TempDirectory temp;
    const auto folder = temp / "content";
    // The copy keeps the shared fixtures intact for the other tests.
    std::filesystem::copy(testing::FixtureContentDir(), folder,
                          std::filesystem::copy_options::recursive);
    const auto file = folder / "Tavik" / GetParam().document;
    GetParam().spoil(file);

    const auto read = ContentPreload::Read(folder.string());
    ASSERT_NE(read.error, "");
    EXPECT_NE(read.error.find(file.string()), std::string::npos) << read.error;

    testing::TestServices services;
    LogCapture log;
    LevelsLoader loader;
    ContentPreload preload(folder.string());
    // Error() is compared only once the reading has ended; the preload then goes to Start()
    // without a Take() here.
    while (!preload.Ready()) {
        std::this_thread::yield();
    }
    EXPECT_EQ(preload.Error(), read.error);
    EXPECT_EQ(loader.Start(preload), LevelsLoader::StartResult::Failed);
    // The whole list is compared, so the reason must be logged exactly once.
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{read.error});
    EXPECT_EQ(LevelsLoader::LD, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ContentPreloadBrokenTest,
    ::testing::Values(
        BrokenDocument{"MissingSequences", "sequences.js",
                       [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
        BrokenDocument{"TruncatedDatabase", "database.js",
                       [](const std::filesystem::path& file) {
                           // Half a file still opens and reads; it is the parsing that fails.
                           std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
                       }},
        BrokenDocument{"TutorialNotAnObject", "ftue.js",
                       [](const std::filesystem::path& file) {
                           // Valid JSON of the wrong shape, so the refusal comes from the type and
                           // not from the syntax.
                           std::ofstream(file, std::ios::trunc) << "[1, 2, 3]";
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tavik
