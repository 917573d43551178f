#include "platform/LogCapture.h"
#include "platform/audio/SoundLibrary.h"
#include "presentation/SoundID.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace tavik {
namespace {

// Every sound the game plays has a recipe that makes a clip of a sensible length: the music
// themes loop, the one-shots are short.
TEST(SoundAssetsTest, EverySoundIdHasAWorkingRecipe) {
    LogCapture log;
    SoundLibrary library(std::filesystem::path(TAVIK_SOURCE_DIR) / "assets" / "sounds", 22050);
    for (const SoundID id : AllSoundIDs()) {
        const std::string name(SoundIDName(id));
        const Pcm* pcm = library.Get(name);
        ASSERT_NE(pcm, nullptr) << name;
        if (name.starts_with("MUSIC_")) {
            EXPECT_TRUE(pcm->loop) << name;
            EXPECT_GE(pcm->Seconds(), 3) << name;
            EXPECT_LE(pcm->Seconds(), 25) << name;
        } else {
            EXPECT_FALSE(pcm->loop) << name;
            EXPECT_GT(pcm->Seconds(), 0.03) << name;
            EXPECT_LE(pcm->Seconds(), 4) << name;
        }
    }
    EXPECT_EQ(library.Names().size(), std::size_t(SOUND_ID_COUNT));
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

} // namespace
} // namespace tavik
