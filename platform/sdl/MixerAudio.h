#pragma once

#include "platform/audio/SoundLibrary.h"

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
class MixerAudio {
public:
    // Opens the audio device and starts synthesising every recipe of `soundFolder` on a worker
    // thread, so the first plays do not wait.
    explicit MixerAudio(const std::string& soundFolder);
    ~MixerAudio();
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    bool IsOpen() const { return open; }

    void PlayOneShot(const std::string& clip, float volume);
    // Stops the music playing and starts this one; it loops when its recipe says so.
    void PlayMusic(const std::string& clip, float volume);
    void StopMusic();
    // The global output volume, 0..1 (0 mutes).
    void SetMasterVolume(float volume);

private:
    static constexpr int MUSIC_CHANNEL = 0;
    static constexpr int CHANNELS = 24;

    struct Clip {
        std::vector<std::int16_t> frames; // interleaved, in the device's channel count
        Mix_Chunk* chunk = nullptr;
        bool loop = false;
    };

    Clip* ClipOf(const std::string& name);

    bool open = false;
    int deviceChannels = 2;
    int deviceRate = 44100;
    std::unique_ptr<SoundLibrary> library;
    std::thread preparer;
    std::map<std::string, std::unique_ptr<Clip>> clips;
};

} // namespace tavik
