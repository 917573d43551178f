#pragma once

#include "platform/audio/SoundLibrary.h"
#include "platform/engine/AudioOutput.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

namespace tavik {

// Sound output through SDL2_mixer: clips synthesised from the recipes of a SoundLibrary, one-shots
// on free channels (they overlap), music on one reserved channel (a new music replaces the one
// playing). The library's worker makes the clips, never the caller: a one-shot asked for before
// its clip is made is skipped (heard late, it would no longer go with what it marks), a music
// starts at the first OnFrame after its clip is made. Without an audio device every call does
// nothing, after one warning.
class MixerAudio final : public AudioOutput {
public:
    // Opens the audio device and starts synthesising every recipe of `soundFolder` on the
    // library's worker. An empty folder: no audio at all.
    explicit MixerAudio(const std::string& soundFolder);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    bool IsOpen() const { return open; }

    void PlaySound(std::string_view clip, float volume) override;
    void PlayMusic(std::string_view clip, float volume, bool loop) override;
    void StopMusic() override;
    void SetMuted(bool muted) override;
    bool IsMuted() const override { return muted; }
    void SetVolume(float volume) override;
    float Volume() const override { return volume; }
    void OnFrame() override;

    // Blocks until every clip is made (tests that need the sounds at once).
    void WaitUntilMade();
    // The thread that synthesised that clip (a default id while it is not made).
    std::thread::id MadeOn(const std::string& clip) const;

private:
    static constexpr int MUSIC_CHANNEL = 0;
    static constexpr int CHANNELS = 24;
    static constexpr int SOUND_GROUP = 1;

    struct Clip {
        std::vector<std::int16_t> frames; // interleaved, in the device's channel count
        Mix_Chunk* chunk = nullptr;
    };

    struct WaitingMusic {
        std::string name;
        float volume = 1;
        bool loop = false;
    };

    // The clip of that name, or nullptr when it cannot be made or is not made yet (`waiting`).
    Clip* ClipOf(std::string_view name, bool& waiting);
    void StartMusic(const Clip& clip, float volume, bool loop);
    void ApplyMasterVolume() const;

    bool open = false;
    bool muted = false;
    float volume = 1;
    int deviceChannels = 2;
    int deviceRate = 44100;
    std::unique_ptr<SoundLibrary> library;
    std::optional<WaitingMusic> waitingMusic;
    std::map<std::string, std::unique_ptr<Clip>, std::less<>> clips;
};

} // namespace tavik
