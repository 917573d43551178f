/*
 * Checks SoundLibrary, which turns the JSON recipes of a folder into sound clips and keeps them.
 * Get makes a clip on the calling thread if it has to, while Find only reports whether one is
 * ready and leaves the making to a worker thread. The fixture gives each test its own folder,
 * which must hold its recipes before the library is asked for them.
 */
#include "platform/audio/SoundLibrary.h"

#include "platform/LogCapture.h"

#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

namespace tavik {
namespace {

class SoundLibraryTest : public ::testing::Test {
protected:
    SoundLibraryTest() {
        // The test's name is part of the path, so tests running at the same time do not share a
        // folder.
        folder =
            std::filesystem::temp_directory_path() /
            ("tavik_sounds_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended before the destructor may have left behind.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~SoundLibraryTest() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the recipe is complete on
        // disk when this returns.
        std::ofstream(folder / name) << text;
    }

    std::filesystem::path folder;
};

TEST_F(SoundLibraryTest, SynthesisesOnceAndKeepsTheClip) {
    Write("beep.json", R"({"layers": [{"duration": 0.1}]})");
    SoundLibrary library(folder, 8000);
    const Pcm* first = library.Get("beep");
    ASSERT_NE(first, nullptr);
    // 0.1 s at 8000 samples a second is 800 samples; the release after the duration makes the clip
    // longer.
    EXPECT_GT(first->samples.size(), 800u);
    // The same pointer means that the clip was kept and not made again.
    EXPECT_EQ(library.Get("beep"), first);
}

TEST_F(SoundLibraryTest, FindLeavesTheMakingToTheWorker) {
    for (const char* name : {"a", "b", "c", "d"}) {
        Write(std::string(name) + ".json", R"({"layers": [{"duration": 0.05}]})");
    }
    SoundLibrary library(folder, 8000);
    // No worker yet: asking makes nothing here.
    EXPECT_FALSE(library.Find("d").ready);
    EXPECT_FALSE(library.Find("c").ready);
    // A default thread id names no thread, which here means the clip has not been made.
    EXPECT_EQ(library.MadeOn("d"), std::thread::id{});
    library.StartWorker();
    // Find does not wait, so this has to come before the checks below. "a" and "b" were not asked
    // for, yet they must be ready too.
    library.WaitUntilMade();
    for (const char* name : {"a", "b", "c", "d"}) {
        const auto found = library.Find(name);
        EXPECT_TRUE(found.ready) << name;
        ASSERT_NE(found.clip, nullptr) << name;
        EXPECT_GT(found.clip->samples.size(), 300u) << name;
        EXPECT_NE(library.MadeOn(name), std::thread::id{}) << name;
        // The clip has to come from a thread other than the test's own.
        EXPECT_NE(library.MadeOn(name), std::this_thread::get_id()) << name;
    }
    // Get hands out the worker's clip instead of making a second one.
    EXPECT_EQ(library.Get("c"), library.Find("c").clip);
    // A name the folder lacks is made (as nothing) by the worker too.
    EXPECT_FALSE(library.Find("absent").ready);
    library.WaitUntilMade();
    EXPECT_TRUE(library.Find("absent").ready);
    // Ready with a null clip means the name was tried and has no sound, unlike not ready, which
    // means try again later.
    EXPECT_EQ(library.Find("absent").clip, nullptr);
}

TEST_F(SoundLibraryTest, MissingBrokenOrEscapingRecipesLogOnceAndPlayNothing) {
    Write("broken.json", R"({"layers": [{"wave": "saw"}]})");
    std::filesystem::create_directories(folder / "sub");
    // This recipe exists and is valid, so "sub/x" is refused for its name and not because the file
    // is missing.
    std::ofstream(folder / "sub" / "x.json") << R"({"layers": [{}]})";
    SoundLibrary library(folder, 8000);
    LogCapture log;
    struct Case {
        const char* name;
        const char* line;
    };
    for (const Case& c :
         {Case{"absent", "[Audio] Sound recipe not found"}, Case{"broken", "layers[0].wave"},
          Case{"sub/x", "[Audio] Bad sound name"}, Case{"../x", "[Audio] Bad sound name"}}) {
        log.Clear();
        EXPECT_EQ(library.Get(c.name), nullptr) << c.name;
        // The second call must give null again without a second log line, so failures are
        // remembered as well.
        EXPECT_EQ(library.Get(c.name), nullptr) << c.name;
        const auto errors = log.Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_NE(errors[0].find(c.line), std::string::npos) << errors[0];
    }
}

} // namespace
} // namespace tavik
