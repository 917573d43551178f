#pragma once

#include "platform/audio/SoundLibrary.h"
#include "platform/engine/AudioOutput.h"

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

namespace tavik {

// Sound output through SDL2_mixer: clips synthesised from the recipes of a SoundLibrary, one-shots
// on free channels (they overlap), music on one reserved channel (a new music replaces the one
// playing). Without an audio device every call does nothing, after one warning.
class MixerAudio final : public AudioOutput {
public:
    // Opens the audio device and starts synthesising every recipe of `soundFolder` on a worker
    // thread, so the first plays do not wait. An empty folder: no audio at all.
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

private:
    static constexpr int MUSIC_CHANNEL = 0;
    static constexpr int CHANNELS = 24;
    static constexpr int SOUND_GROUP = 1;

    struct Clip {
        std::vector<std::int16_t> frames; // interleaved, in the device's channel count
        Mix_Chunk* chunk = nullptr;
    };

    Clip* ClipOf(std::string_view name);
    void ApplyMasterVolume() const;

    bool open = false;
    bool muted = false;
    float volume = 1;
    int deviceChannels = 2;
    int deviceRate = 44100;
    std::unique_ptr<SoundLibrary> library;
    std::thread preparer;
    std::map<std::string, std::unique_ptr<Clip>, std::less<>> clips;
};

} // namespace tavik
