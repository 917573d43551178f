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

private:
    bool muted = false;
};

} // namespace tavik
