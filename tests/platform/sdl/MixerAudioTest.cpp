#include "platform/sdl/MixerAudio.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

namespace tavik {
namespace {

// The real mixer on SDL's silent output device.
class MixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = std::make_unique<MixerAudio>(
            (std::filesystem::path(TAVIK_SOURCE_DIR) / "assets" / "sounds").string());
        if (!audio->IsOpen()) {
            GTEST_SKIP() << "no audio device, even the silent one";
        }
    }
    std::unique_ptr<MixerAudio> audio;
};

TEST_F(MixerAudioTest, SoundsOverlapAndMusicReplacesMusic) {
    audio->PlayMusic("MUSIC_03_QUIZZ_THEME", 0.8f, true);
    audio->PlayMusic("MUSIC_02_MAP_THEME", 0.8f, true);
    EXPECT_EQ(Mix_Playing(0), 1);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_Volume(0, -1), 102);

    // Made ready first, so the two plays below start together.
    audio->PlaySound("SM_07_WIN_SCREEN", 0);
    audio->PlaySound("SM_07_WIN_SCREEN", 1);
    audio->PlaySound("SM_07_WIN_SCREEN", 0.5f);
    EXPECT_EQ(Mix_Playing(-1), 4);

    audio->StopMusic();
    EXPECT_EQ(Mix_Playing(0), 0);
}

TEST_F(MixerAudioTest, MutedOutputDropsOneShotsAndKeepsTheMusicRunningSilently) {
    audio->SetMuted(true);
    EXPECT_TRUE(audio->IsMuted());
    audio->PlaySound("OS_07_KEYBOARD_TAP", 1);
    audio->PlayMusic("MUSIC_02_MAP_THEME", 1, true);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_Playing(0), 1);
    EXPECT_EQ(Mix_MasterVolume(-1), 0);

    // The level holds under the mute and is heard once the mute goes.
    audio->SetVolume(0.5f);
    EXPECT_EQ(Mix_MasterVolume(-1), 0);
    audio->SetMuted(false);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);
    audio->SetVolume(3);
    EXPECT_FLOAT_EQ(audio->Volume(), 1);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);

    audio->PlaySound("NO_SUCH_SOUND", 1);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio->PlaySound("OS_07_KEYBOARD_TAP", 1);
    EXPECT_EQ(Mix_Playing(-1), 2);
}

} // namespace
} // namespace tavik
