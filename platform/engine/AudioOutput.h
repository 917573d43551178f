#pragma once

#include <string>
#include <string_view>

namespace tavik {

// Where the game's sounds go. One-shot sounds overlap freely; there is one music, which a new
// PlayMusic replaces (restarting it when it is the same). Clips are named as in the sound bank.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Plays a clip once at a volume (0..1), over whatever else sounds.
    virtual void PlaySound(std::string_view clip, float volume) = 0;
    // Stops the music playing, if any, and starts this one from its beginning.
    virtual void PlayMusic(std::string_view clip, float volume, bool loop) = 0;
    virtual void StopMusic() = 0;
    // Silences every output or brings them back. One-shots asked for meanwhile are dropped; a
    // music started meanwhile runs on silently.
    virtual void SetMuted(bool muted) = 0;
    virtual bool IsMuted() const = 0;
    // The level of everything heard (0..1) under each clip's own volume; 1 at first. A muted
    // output stays silent whatever its level.
    virtual void SetVolume(float volume) = 0;
    virtual float Volume() const = 0;
    // Once a frame: an output whose clips are made in the background starts here a music asked
    // for before its clip was made.
    virtual void OnFrame() {}
};

} // namespace tavik
