/*
 * Looks sounds up in a bank, sends them to the audio output and steers that output's volume and
 * muting. The static methods reach the manager through the shared instance pointer, set in Start,
 * and without one do nothing or return a default. While a fade runs, Update leaves muting alone;
 * afterwards each frame brings it back to the sound setting.
 */
#include "presentation/AudioManager.h"

#include "platform/engine/AudioOutput.h"
#include "platform/engine/ValueTween.h"
#include "services/GameInfo.h"

namespace tavik {

AudioManager::AudioManager(std::string name, AudioOutput& output)
    : Node(std::move(name)), AudioBank(DefaultBank()), output(output) {
    fade = &AddComponent<ValueTween>();
    fade->SetIgnoreTimeScale(true);
    fade->onUpdate = [this](double level) { this->output.SetVolume(static_cast<float>(level)); };
    fade->onComplete = [this] { FollowSoundSetting(); };
}

AudioManager::~AudioManager() {
    // A manager started later has already taken the pointer and must keep it.
    if (instance == this) {
        instance = nullptr;
    }
}

std::vector<BankItem> AudioManager::DefaultBank() {
    std::vector<BankItem> bank;
    for (const SoundID id : AllSoundIDs()) {
        const auto name = SoundIDName(id);
        // The name decides the type: MUSIC_01_CLUE_THEME becomes Music, a name without the prefix
        // OneShot, so renaming an identifier can change how it plays.
        const bool music = name.starts_with("MUSIC_");
        bank.push_back({id, std::string(name), music ? ClipType::Music : ClipType::OneShot, 1});
    }
    return bank;
}

void AudioManager::Start() {
    // Set first, since ApplySoundState works through the pointer.
    instance = this;
    output.SetVolume(GameInfo::IsSoundEnable() ? 1.0f : 0.0f);
    ApplySoundState();
}

void AudioManager::Update(const FrameTime&) {
    output.OnFrame();
    if (!fade->IsRunning()) {
        FollowSoundSetting();
    }
}

void AudioManager::FollowSoundSetting() {
    // Equal values mean a mismatch: both true is muted with sound on, both false is audible with
    // sound off.
    if (output.IsMuted() == GameInfo::IsSoundEnable()) {
        output.SetMuted(!GameInfo::IsSoundEnable());
    }
}

void AudioManager::PlaySound(SoundID soundID) {
    if (instance != nullptr) {
        instance->Play(soundID);
    }
}

void AudioManager::ApplySoundState() {
    if (instance != nullptr) {
        instance->output.SetMuted(!GameInfo::IsSoundEnable());
    }
}

void AudioManager::SetGlobalVolume(float volume) {
    if (instance != nullptr) {
        // A fade left running would overwrite the new level at its next update.
        instance->fade->Stop();
        instance->output.SetVolume(volume);
    }
}

float AudioManager::GlobalVolume() {
    return instance != nullptr ? instance->output.Volume() : 1.0f;
}

void AudioManager::FadeGlobalVolume(float from, float to, double seconds) {
    if (instance == nullptr) {
        return;
    }
    // The start level is set before unmuting, so that the old level is not heard for a moment.
    instance->output.SetVolume(from);
    // Heard all along the fade, also when it fades towards silence.
    instance->output.SetMuted(false);
    instance->fade->Play(from, to, seconds);
}

bool AudioManager::Fading() {
    return instance != nullptr && instance->fade->IsRunning();
}

void AudioManager::Play(SoundID soundID) const {
    for (const BankItem& item : AudioBank) {
        if (item.SoundID != soundID) {
            continue;
        }
        if (item.ClipType == ClipType::Music) {
            output.PlayMusic(item.Clip, item.volume, musicLoops);
        } else {
            output.PlaySound(item.Clip, item.volume);
        }
    }
}

} // namespace tavik
