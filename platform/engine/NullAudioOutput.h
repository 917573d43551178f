/*
 * Drops sound and music calls but keeps the mute flag and the volume as last set, so callers read
 * back what they wrote; the volume is not clamped, and muting leaves it alone.
 */
#pragma once

#include "platform/engine/AudioOutput.h"

namespace tavik {

// Plays nothing: headless runs without sound.
class NullAudioOutput final : public AudioOutput {
public:
    void PlaySound(std::string_view, float) override {}
    void PlayMusic(std::string_view, float, bool) override {}
    void StopMusic() override {}
    void SetMuted(bool value) override { muted = value; }
    bool IsMuted() const override { return muted; }
    void SetVolume(float value) override { volume = value; }
    float Volume() const override { return volume; }

private:
    bool muted = false;
    float volume = 1;
};

} // namespace tavik
