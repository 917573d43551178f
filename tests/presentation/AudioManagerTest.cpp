/*
 * Checks which calls the audio manager makes on its output when the game asks for a sound by
 * identifier, and that the identifiers, the default bank and the sound files agree. The output is
 * a recorder, so nothing is heard and the tests compare lists of calls. Requests go through static
 * functions that reach the manager started last, so a manager must have lived through a frame of
 * the scene before it can play. The closing tests need no scene and walk through every identifier
 * or bank item.
 */
#include "presentation/AudioManager.h"

#include "platform/audio/SoundRecipe.h"
#include "platform/engine/RecordingAudioOutput.h"
#include "services/GameInfo.h"
#include "tests/presentation/PresentationScene.h"

#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

namespace tavik {
namespace {

using Call = RecordingAudioOutput::Call;

class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() {
        // The first frame starts the manager. Whatever it asks of the output while starting is
        // cleared, so a test sees only its own calls.
        world.Frame();
        audio.Clear();
    }

    testing::PresentationScene world;
    // Stands before manager because the manager is built with a reference to it.
    RecordingAudioOutput audio;
    AudioManager& manager = world.scene.Root().AddChild<AudioManager>("Audio", audio);
};

TEST_F(AudioManagerTest, NewMusicReplacesTheOneThatPlaysAndTheSameMusicRestarts) {
    AudioManager::PlaySound(SoundID::MUSIC_03_QUIZZ_THEME);
    AudioManager::PlaySound(SoundID::MUSIC_02_MAP_THEME);
    EXPECT_EQ(audio.CurrentMusic(), "MUSIC_02_MAP_THEME");
    AudioManager::PlaySound(SoundID::MUSIC_02_MAP_THEME);
    // The third entry is the point: asking for the music that already plays reaches the output
    // again and is not dropped as a repeat.
    EXPECT_EQ(audio.Calls(),
              (std::vector<Call>{{Call::Kind::Music, "MUSIC_03_QUIZZ_THEME", 1, true},
                                 {Call::Kind::Music, "MUSIC_02_MAP_THEME", 1, true},
                                 {Call::Kind::Music, "MUSIC_02_MAP_THEME", 1, true}}));
}

TEST_F(AudioManagerTest, OneShotsOverlapAndLeaveTheMusicPlaying) {
    AudioManager::PlaySound(SoundID::MUSIC_01_CLUE_THEME);
    AudioManager::PlaySound(SoundID::OS_02_BUTTON_FADE);
    AudioManager::PlaySound(SoundID::OS_02_BUTTON_FADE);
    // Two requests for one sound give two entries, so the second neither replaces the first nor is
    // swallowed.
    EXPECT_EQ(audio.SoundsPlayed(),
              (std::vector<std::string>{"OS_02_BUTTON_FADE", "OS_02_BUTTON_FADE"}));
    EXPECT_EQ(audio.CurrentMusic(), "MUSIC_01_CLUE_THEME");
}

TEST_F(AudioManagerTest, EveryItemOfTheIdentifierPlaysAtItsVolumeAndAMissingOneIsSilent) {
    // Two items share an identifier, with another one between them. One request must play
    // "fanfare" at 0.5 and "cheer" at 0.8, in the order of the bank, and leave "other" alone.
    manager.AudioBank = {{SoundID::SM_07_WIN_SCREEN, "fanfare", ClipType::OneShot, 0.5f},
                         {SoundID::OS_01_BONUS_USE, "other", ClipType::OneShot, 1},
                         {SoundID::SM_07_WIN_SCREEN, "cheer", ClipType::OneShot, 0.8f}};
    AudioManager::PlaySound(SoundID::SM_07_WIN_SCREEN);
    // The bank has no item for this identifier, so the call adds nothing to the list.
    AudioManager::PlaySound(SoundID::SM_03_LOOSE_SCREEN);
    EXPECT_EQ(audio.Calls(), (std::vector<Call>{{Call::Kind::Sound, "fanfare", 0.5f, false},
                                                {Call::Kind::Sound, "cheer", 0.8f, false}}));
}

TEST_F(AudioManagerTest, LastManagerStartedPlaysAndNoneMeansSilence) {
    RecordingAudioOutput other;
    auto& second = world.scene.Root().AddChild<AudioManager>("Audio2", other);
    // The second manager takes over when it is started, which needs this frame; adding it to the
    // scene is not enough for the test.
    world.Frame();
    AudioManager::PlaySound(SoundID::OS_07_KEYBOARD_TAP);
    EXPECT_TRUE(audio.SoundsPlayed().empty());
    EXPECT_EQ(other.SoundsPlayed(), (std::vector<std::string>{"OS_07_KEYBOARD_TAP"}));
    second.Destroy();
    manager.Destroy();
    // The frame lets the scene carry out both removals before the shared pointer is checked.
    world.Frame();
    EXPECT_EQ(AudioManager::instance, nullptr);
    // There is no manager left to ask, so the call has to return without touching one.
    AudioManager::PlaySound(SoundID::OS_07_KEYBOARD_TAP);
}

TEST(AudioManagerSoundState, OutputFollowsTheSoundSetting) {
    testing::PresentationScene world;
    // A stored 1 means that sound is off: the output starts muted, and switching sound off at the
    // end leaves 1 in the store again.
    world.services.store.SetInt("SoundState", 1);
    const GameInfo info;
    RecordingAudioOutput audio;
    world.scene.Root().AddChild<AudioManager>("Audio", audio);
    world.Frame();
    EXPECT_TRUE(audio.IsMuted());
    AudioManager::PlaySound(SoundID::OS_07_KEYBOARD_TAP);
    // Asked for regardless: the output decides what is heard.
    EXPECT_EQ(audio.SoundsPlayed().size(), 1u);
    GameInfo::IsSoundEnable(true);
    // Brings the output in line at once, with no frame in between, unlike the change that follows.
    AudioManager::ApplySoundState();
    EXPECT_FALSE(audio.IsMuted());
    // The information screen only changes the setting: the output follows on the next frame.
    GameInfo::IsSoundEnable(false);
    world.Frame();
    EXPECT_TRUE(audio.IsMuted());
    EXPECT_EQ(world.services.store.GetInt("SoundState"), 1);
}

TEST(SoundIDs, NamesRoundTripAndTheDefaultBankHasOneClipOfEachName) {
    std::set<std::string_view> names;
    for (const SoundID id : AllSoundIDs()) {
        const auto name = SoundIDName(id);
        // insert reports false for a name already in the set, so two identifiers with the same
        // name fail here.
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(SoundIDFromName(name), id);
    }
    EXPECT_EQ(names.size(), 36u);
    EXPECT_EQ(SoundIDName(SoundID::OS_19_WOOSH_TO_GAMEPLAY), "OS_19_WOOSH_TO_GAMEPLAY");
    // Together with the 36 names this pins the numbering: 35 is the last place when counting
    // starts at 0, so an identifier put in before it would be noticed.
    EXPECT_EQ(static_cast<int>(SoundID::OS_23_LEVEL_SELECT), 35);
    EXPECT_EQ(SoundIDFromName("OS_99"), std::nullopt);

    const auto bank = AudioManager::DefaultBank();
    ASSERT_EQ(bank.size(), 36u);
    for (const BankItem& item : bank) {
        EXPECT_EQ(item.Clip, SoundIDName(item.SoundID));
        // Compares two conditions, so it fails both for a music listed as a one-shot and for a
        // one-shot listed as music.
        EXPECT_EQ(item.ClipType == ClipType::Music, item.Clip.starts_with("MUSIC_")) << item.Clip;
        EXPECT_FLOAT_EQ(item.volume, 1);
    }
}

TEST(SoundIDs, EveryClipHasARecipeAndTheMusicsLoop) {
    for (const BankItem& item : AudioManager::DefaultBank()) {
        std::ifstream file(std::string(TAVIK_SOURCE_DIR) + "/assets/sounds/" + item.Clip + ".json");
        // Stops at the first missing file, since there would be nothing to parse.
        ASSERT_TRUE(file) << item.Clip;
        std::stringstream text;
        text << file.rdbuf();
        std::string error;
        const auto recipe = ParseSoundRecipe(text.str(), error);
        // The parser's own message is shown with the clip's name, which tells a maintainer which
        // file to mend.
        ASSERT_TRUE(recipe) << item.Clip << ": " << error;
        // Works in both directions: a music that does not loop fails, and so does any other sound
        // that does.
        EXPECT_EQ(recipe->loop, item.ClipType == ClipType::Music) << item.Clip;
        // A recipe may be made of layers or of tracks; only one with neither, which would have
        // nothing to play, is refused.
        EXPECT_FALSE(recipe->layers.empty() && recipe->tracks.empty()) << item.Clip;
    }
}

} // namespace
} // namespace tavik
