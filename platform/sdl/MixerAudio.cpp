/*
 * A clip goes from the library's mono samples to interleaved frames wrapped in a mixer chunk,
 * built on first use in ClipOf and cached by name. PlaySound and PlayMusic both look clips up
 * there; a music whose clip is not ready is parked in `waitingMusic`, which OnFrame polls until
 * the library has an answer. `open` guards the mixer calls, and the library exists only once the
 * device has opened.
 */
#include "platform/sdl/MixerAudio.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tavik {

namespace {

// Clamps, then rounds to the mixer's scale, whose maximum is 128: 0.5 gives 64.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

MixerAudio::MixerAudio(const std::string& soundFolder) {
    if (soundFolder.empty()) {
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("[Audio] No audio: ") + SDL_GetError());
        return;
    }
    // No format changes allowed: SDL converts for us, so clips are made in exactly this format.
    if (Mix_OpenAudioDevice(deviceRate, AUDIO_S16SYS, deviceChannels, 1024, nullptr, 0) != 0) {
        Log::Warning(std::string("[Audio] No audio device: ") + Mix_GetError());
        // Undone here because `open` stays false and the destructor then returns early.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open = true;
    Mix_AllocateChannels(CHANNELS);
    // Reserves channel 0 for music. The sound group below covers channels 1 to 23, so looking for
    // a free or oldest channel in it can't take the music's.
    Mix_ReserveChannels(1);
    Mix_GroupChannels(MUSIC_CHANNEL + 1, CHANNELS - 1, SOUND_GROUP);
    library = std::make_unique<SoundLibrary>(soundFolder, deviceRate);
    library->StartWorker();
}

MixerAudio::~MixerAudio() {
    library.reset();
    if (!open) {
        return;
    }
    // Playback stops before the chunks it reads from are freed.
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips) {
        if (clip->chunk != nullptr) {
            Mix_FreeChunk(clip->chunk);
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A null result has two meanings: with `waiting` true, ask again later; with `waiting` false,
// there is nothing to play. The second is cached too, as an entry without a chunk, so the library
// isn't asked again for that name.
MixerAudio::Clip* MixerAudio::ClipOf(std::string_view name, bool& waiting) {
    waiting = false;
    if (const auto found = clips.find(name); found != clips.end()) {
        return found->second->chunk != nullptr ? found->second.get() : nullptr;
    }
    const auto made = library->Find(std::string(name));
    if (!made.ready) {
        waiting = true;
        return nullptr;
    }
    auto clip = std::make_unique<Clip>();
    if (const Pcm* pcm = made.clip) {
        clip->frames.reserve(pcm->samples.size() * deviceChannels);
        // Repeats each mono sample once per channel: 5, 7 becomes 5, 5, 7, 7 in stereo.
        for (std::int16_t sample : pcm->samples) {
            clip->frames.insert(clip->frames.end(), deviceChannels, sample);
        }
        if (!clip->frames.empty()) {
            // The chunk points into `frames` without copying, so that vector must not change or be
            // destroyed while the chunk is in use. Moving the unique_ptr into the map leaves the
            // Clip where it is.
            clip->chunk =
                Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip->frames.data()),
                                  static_cast<Uint32>(clip->frames.size() * sizeof(std::int16_t)));
        }
    }
    Clip* result = clip->chunk != nullptr ? clip.get() : nullptr;
    clips.emplace(std::string(name), std::move(clip));
    return result;
}

void MixerAudio::PlaySound(std::string_view name, float volume) {
    if (!open || muted) {
        return;
    }
    bool waiting = false;
    if (Clip* clip = ClipOf(name, waiting)) {
        // The volume is set before the channel starts, so no sample plays at another one; with
        // every channel busy the oldest sound gives way.
        int channel = Mix_GroupAvailable(SOUND_GROUP);
        if (channel < 0) {
            channel = Mix_GroupOldest(SOUND_GROUP);
        }
        if (channel >= 0) {
            Mix_Volume(channel, MixVolume(volume));
            Mix_PlayChannel(channel, clip->chunk, 0);
        }
    }
}

void MixerAudio::PlayMusic(std::string_view name, float volume, bool loop) {
    // A music runs on silently while muted, so that it is heard again when the sound comes back.
    if (!open) {
        return;
    }
    // The old music stops and any parked request is dropped before the lookup, so the latest
    // request wins even if its clip is late or can't be made.
    Mix_HaltChannel(MUSIC_CHANNEL);
    waitingMusic.reset();
    bool waiting = false;
    if (const Clip* clip = ClipOf(name, waiting)) {
        StartMusic(*clip, volume, loop);
    } else if (waiting) {
        waitingMusic = WaitingMusic{std::string(name), volume, loop};
    }
}

void MixerAudio::OnFrame() {
    if (!waitingMusic) {
        return;
    }
    bool waiting = false;
    const Clip* clip = ClipOf(waitingMusic->name, waiting);
    if (waiting) {
        return;
    }
    // The request is cleared even when no clip could be made, which ends the polling.
    const WaitingMusic music = *std::exchange(waitingMusic, std::nullopt);
    if (clip != nullptr) {
        StartMusic(*clip, music.volume, music.loop);
    }
}

void MixerAudio::StartMusic(const Clip& clip, float musicVolume, bool loop) {
    Mix_Volume(MUSIC_CHANNEL, MixVolume(musicVolume));
    // A loop count of -1 repeats without end; 0 plays once.
    Mix_PlayChannel(MUSIC_CHANNEL, clip.chunk, loop ? -1 : 0);
}

void MixerAudio::WaitUntilMade() {
    if (library) {
        library->WaitUntilMade();
    }
}

std::thread::id MixerAudio::MadeOn(const std::string& clip) const {
    return library ? library->MadeOn(clip) : std::thread::id{};
}

void MixerAudio::StopMusic() {
    waitingMusic.reset();
    if (open) {
        Mix_HaltChannel(MUSIC_CHANNEL);
    }
}

// Muting acts on the master volume, which the mixer applies on top of the channel volumes, so
// those survive until the sound returns.
void MixerAudio::SetMuted(bool value) {
    muted = value;
    ApplyMasterVolume();
}

void MixerAudio::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    ApplyMasterVolume();
}

void MixerAudio::ApplyMasterVolume() const {
    if (open) {
        Mix_MasterVolume(muted ? 0 : static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }
}

} // namespace tavik
