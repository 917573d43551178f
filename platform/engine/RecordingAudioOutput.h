#pragma once

#include "platform/engine/AudioOutput.h"

#include <optional>
#include <string>
#include <vector>

namespace tavik {

// Remembers what was asked of it, for tests: every call in order, and the music now playing.
class RecordingAudioOutput final : public AudioOutput {
public:
    struct Call {
        enum class Kind { Sound, Music, StopMusic, Mute, Unmute };
        Kind kind;
        std::string clip;
        float volume = 0;
        bool loop = false;
        bool operator==(const Call&) const = default;
    };

    void PlaySound(std::string_view clip, float volume) override;
    void PlayMusic(std::string_view clip, float volume, bool loop) override;
    void StopMusic() override;
    void SetMuted(bool muted) override;
    bool IsMuted() const override { return muted; }
    // Levels are remembered, not listed among the calls.
    void SetVolume(float value) override { volume = value; }
    float Volume() const override { return volume; }

    const std::vector<Call>& Calls() const { return calls; }
    // Names of the one-shot sounds played, in order.
    std::vector<std::string> SoundsPlayed() const;
    // The music playing now, if any.
    const std::optional<std::string>& CurrentMusic() const { return music; }
    void Clear() { calls.clear(); }

private:
    std::vector<Call> calls;
    std::optional<std::string> music;
    bool muted = false;
    float volume = 1;
};

} // namespace tavik
