#pragma once

#include "platform/engine/AudioOutput.h"
#include "platform/engine/NullAudioOutput.h"

namespace tavik {

// Stands for the scene's sound output before the main scene is in a scene: the sound bank is
// built with the main scene, and the output it plays on is only known once the scene starts.
// Until then it plays nothing; the mute setting and the level carry over.
class SceneAudioOutput final : public AudioOutput {
public:
    void SetTarget(AudioOutput& output) {
        output.SetMuted(target->IsMuted());
        output.SetVolume(target->Volume());
        target = &output;
    }

    void PlaySound(std::string_view clip, float volume) override {
        target->PlaySound(clip, volume);
    }
    void PlayMusic(std::string_view clip, float volume, bool loop) override {
        target->PlayMusic(clip, volume, loop);
    }
    void StopMusic() override { target->StopMusic(); }
    void SetMuted(bool muted) override { target->SetMuted(muted); }
    bool IsMuted() const override { return target->IsMuted(); }
    void SetVolume(float volume) override { target->SetVolume(volume); }
    float Volume() const override { return target->Volume(); }
    void OnFrame() override { target->OnFrame(); }

private:
    NullAudioOutput silence;
    AudioOutput* target = &silence;
};

} // namespace tavik
