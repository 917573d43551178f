#pragma once

#include "platform/engine/Node.h"
#include "presentation/BankItem.h"

#include <vector>

namespace tavik {

class AudioOutput;
class ValueTween;

// Plays the game's sounds by identifier from its bank: one-shots overlap freely, a music
// replaces the music playing (the same music again restarts it) and keeps playing across
// screens. The output is muted while the sound setting is off (checked every frame) and no fade
// of the global volume runs; sounds are asked for regardless.
class AudioManager : public Node {
public:
    // The last manager started; nullptr when none is.
    static inline AudioManager* instance = nullptr;

    // Set up with the scene; DefaultBank() unless told otherwise.
    std::vector<BankItem> AudioBank;
    // Whether musics start over at their end.
    bool musicLoops = true;

    AudioManager(std::string name, AudioOutput& output);
    ~AudioManager() override;

    // One item per identifier: the clip of the same name, musics for the four themes.
    static std::vector<BankItem> DefaultBank();

    // Plays every bank item of that identifier, in bank order; nothing without a manager or
    // without an item.
    static void PlaySound(SoundID soundID);
    // Mutes or unmutes the output after the sound setting (GameInfo::IsSoundEnable).
    static void ApplySoundState();
    // The level of everything heard, 0..1 (1 without a manager).
    static void SetGlobalVolume(float volume);
    static float GlobalVolume();
    // Moves the global volume to a level over a time in real time; the output is heard while it
    // runs, and then follows the sound setting again.
    static void FadeGlobalVolume(float from, float to, double seconds);
    static bool Fading();

    // The music player.
    AudioOutput& MainAudioSource() const { return output; }

protected:
    void Start() override;
    void Update(const FrameTime& time) override;

private:
    void Play(SoundID soundID) const;
    void FollowSoundSetting();

    AudioOutput& output;
    ValueTween* fade = nullptr;
};

} // namespace tavik
