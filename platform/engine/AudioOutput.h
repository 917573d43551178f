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
    // Silences every output (sounds asked for meanwhile are dropped) or brings them back.
    virtual void SetMuted(bool muted) = 0;
    virtual bool IsMuted() const = 0;
};

} // namespace tavik
