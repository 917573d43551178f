#include "platform/audio/SoundLibrary.h"

#include "platform/LogCapture.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace tavik {
namespace {

class SoundLibraryTest : public ::testing::Test {
protected:
    SoundLibraryTest() {
        folder =
            std::filesystem::temp_directory_path() /
            ("tavik_sounds_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~SoundLibraryTest() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name) << text;
    }

    std::filesystem::path folder;
};

TEST_F(SoundLibraryTest, SynthesisesOnceAndKeepsTheClip) {
    Write("beep.json", R"({"layers": [{"duration": 0.1}]})");
    SoundLibrary library(folder, 8000);
    const Pcm* first = library.Get("beep");
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->samples.size(), 800u);
    EXPECT_EQ(library.Get("beep"), first);
}

TEST_F(SoundLibraryTest, MissingBrokenOrEscapingRecipesLogOnceAndPlayNothing) {
    Write("broken.json", R"({"layers": [{"wave": "saw"}]})");
    std::filesystem::create_directories(folder / "sub");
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
        EXPECT_EQ(library.Get(c.name), nullptr) << c.name;
        const auto errors = log.Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_NE(errors[0].find(c.line), std::string::npos) << errors[0];
    }
}

// Every sound the game plays has a recipe that makes a clip of a sensible length.
TEST(SoundAssetsTest, EverySoundIdHasAWorkingRecipe) {
    const char* musics[] = {"MUSIC_01_CLUE_THEME", "MUSIC_02_MAP_THEME", "MUSIC_03_QUIZZ_THEME",
                            "MUSIC_04_RESUME_CLUE"};
    const char* shots[] = {"OS_01_BONUS_USE",
                           "OS_02_BUTTON_FADE",
                           "OS_03_CANCEL_CLUE",
                           "OS_04_CLUE_RING_TAP",
                           "OS_05_KEYBOARD_OPEN",
                           "OS_06_KEYBOARD_SUBMIT",
                           "OS_07_KEYBOARD_TAP",
                           "OS_08_POP_HINT",
                           "OS_09_ARROW_REVEAL",
                           "OS_10_ROUND_SELECT",
                           "OS_11_RINGS_MOVEMENT",
                           "OS_12_SECRET_WORD_BUTTON_REVEAL",
                           "OS_13_CLOSE_ROUE_PANEL_PART",
                           "OS_14_CLOSE_ROUE_RING_PART",
                           "OS_15_OPEN_ROUE_PANEL_PART",
                           "OS_16_OPEN_ROUE_RING_PART",
                           "OS_17_WOOSH_TO_ENDGAME",
                           "OS_18_WOOSH_TO_PREGAME",
                           "SM_01_BEGIN_CLUE_WORD",
                           "SM_02_BEGIN_GAUGE",
                           "SM_03_LOOSE_SCREEN",
                           "SM_04_OPEN_LEVEL",
                           "SM_05_OPEN_LEVEL_ALREADY_LOADED",
                           "SM_06_RING_POP",
                           "SM_07_WIN_SCREEN",
                           "SM_08_WOOSH_THEN_GAMEPLAY",
                           "OS_19_WOOSH_TO_GAMEPLAY",
                           "OS_20_FULL_ROUE_LOOSE",
                           "OS_21_FULL_ROUE_WIN",
                           "SM_09_GIFT_ENDGAME",
                           "OS_22_WOOSH_TO_ROUNDS",
                           "OS_23_LEVEL_SELECT"};
    LogCapture log;
    SoundLibrary library(std::filesystem::path(TAVIK_SOURCE_DIR) / "assets" / "sounds", 22050);
    for (const char* name : musics) {
        const Pcm* pcm = library.Get(name);
        ASSERT_NE(pcm, nullptr) << name;
        EXPECT_TRUE(pcm->loop) << name;
        EXPECT_GE(pcm->Seconds(), 3) << name;
        EXPECT_LE(pcm->Seconds(), 25) << name;
    }
    for (const char* name : shots) {
        const Pcm* pcm = library.Get(name);
        ASSERT_NE(pcm, nullptr) << name;
        EXPECT_FALSE(pcm->loop) << name;
        EXPECT_GT(pcm->Seconds(), 0.03) << name;
        EXPECT_LE(pcm->Seconds(), 4) << name;
    }
    EXPECT_EQ(library.Names().size(), std::size(musics) + std::size(shots));
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

} // namespace
} // namespace tavik
