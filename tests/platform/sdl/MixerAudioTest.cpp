#include "platform/sdl/MixerAudio.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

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
        if (waitForClips) {
            audio->WaitUntilMade();
        }
    }
    std::unique_ptr<MixerAudio> audio;
    bool waitForClips = true;
};

// Plays before the library's worker can have made the clips.
class MixerAudioEarlyTest : public MixerAudioTest {
protected:
    MixerAudioEarlyTest() { waitForClips = false; }
};

// Asked for at once, before the worker can have made it: the caller never synthesises it, and
// the music starts once it is made.
TEST_F(MixerAudioEarlyTest, AMusicStartsOnceMadeAndNoClipIsSynthesisedOnTheCaller) {
    audio->PlayMusic("MUSIC_02_MAP_THEME", 0.8f, true);
    audio->PlaySound("SM_07_WIN_SCREEN", 1);
    for (int frame = 0; frame < 6000 && Mix_Playing(0) == 0; ++frame) {
        audio->OnFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(Mix_Playing(0), 1);
    EXPECT_EQ(Mix_Volume(0, -1), 102);
    for (const char* clip : {"MUSIC_02_MAP_THEME", "SM_07_WIN_SCREEN"}) {
        EXPECT_NE(audio->MadeOn(clip), std::thread::id{}) << clip;
        EXPECT_NE(audio->MadeOn(clip), std::this_thread::get_id()) << clip;
    }
    // A music stopped before its clip is made does not start later.
    audio->StopMusic();
    audio->PlayMusic("MUSIC_03_QUIZZ_THEME", 1, true);
    audio->StopMusic();
    audio->WaitUntilMade();
    audio->OnFrame();
    EXPECT_EQ(Mix_Playing(0), 0);
}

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
