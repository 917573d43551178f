#include "platform/sdl/MixerAudio.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace tavik {

namespace {

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

MixerAudio::MixerAudio(const std::string& soundFolder) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("[Audio] No audio: ") + SDL_GetError());
        return;
    }
    // No format changes allowed: SDL converts for us, so clips are made in exactly this format.
    if (Mix_OpenAudioDevice(deviceRate, AUDIO_S16SYS, deviceChannels, 1024, nullptr, 0) != 0) {
        Log::Warning(std::string("[Audio] No audio device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open = true;
    Mix_AllocateChannels(CHANNELS);
    Mix_ReserveChannels(1);
    library = std::make_unique<SoundLibrary>(soundFolder, deviceRate);
    preparer = std::thread([this] { library->PrepareAll(); });
}

MixerAudio::~MixerAudio() {
    if (preparer.joinable()) {
        preparer.join();
    }
    if (!open) {
        return;
    }
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips) {
        if (clip->chunk != nullptr) {
            Mix_FreeChunk(clip->chunk);
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudio::Clip* MixerAudio::ClipOf(const std::string& name) {
    if (const auto found = clips.find(name); found != clips.end()) {
        return found->second->chunk != nullptr ? found->second.get() : nullptr;
    }
    auto clip = std::make_unique<Clip>();
    if (const Pcm* pcm = library->Get(name)) {
        clip->loop = pcm->loop;
        clip->frames.reserve(pcm->samples.size() * deviceChannels);
        for (std::int16_t sample : pcm->samples) {
            clip->frames.insert(clip->frames.end(), deviceChannels, sample);
        }
        if (!clip->frames.empty()) {
            clip->chunk =
                Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip->frames.data()),
                                  static_cast<Uint32>(clip->frames.size() * sizeof(std::int16_t)));
        }
    }
    Clip* result = clip->chunk != nullptr ? clip.get() : nullptr;
    clips.emplace(name, std::move(clip));
    return result;
}

void MixerAudio::PlayOneShot(const std::string& name, float volume) {
    if (!open) {
        return;
    }
    if (Clip* clip = ClipOf(name)) {
        const int channel = Mix_PlayChannel(-1, clip->chunk, 0);
        if (channel >= 0) {
            Mix_Volume(channel, MixVolume(volume));
        }
    }
}

void MixerAudio::PlayMusic(const std::string& name, float volume) {
    if (!open) {
        return;
    }
    Mix_HaltChannel(MUSIC_CHANNEL);
    if (Clip* clip = ClipOf(name)) {
        Mix_Volume(MUSIC_CHANNEL, MixVolume(volume));
        Mix_PlayChannel(MUSIC_CHANNEL, clip->chunk, clip->loop ? -1 : 0);
    }
}

void MixerAudio::StopMusic() {
    if (open) {
        Mix_HaltChannel(MUSIC_CHANNEL);
    }
}

void MixerAudio::SetMasterVolume(float volume) {
    if (open) {
        Mix_MasterVolume(MixVolume(volume));
    }
}

} // namespace tavik
