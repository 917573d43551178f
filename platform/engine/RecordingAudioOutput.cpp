/*
 * Logs each playback or mute request as a Call and plays nothing. The current music and mute state
 * are kept beside the log, so Clear empties the log without losing them.
 */
#include "platform/engine/RecordingAudioOutput.h"

namespace tavik {

void RecordingAudioOutput::PlaySound(std::string_view clip, float volume) {
    calls.push_back({Call::Kind::Sound, std::string(clip), volume, false});
}

void RecordingAudioOutput::PlayMusic(std::string_view clip, float volume, bool loop) {
    calls.push_back({Call::Kind::Music, std::string(clip), volume, loop});
    music = std::string(clip);
}

void RecordingAudioOutput::StopMusic() {
    calls.push_back({Call::Kind::StopMusic, {}, 0, false});
    music.reset();
}

void RecordingAudioOutput::SetMuted(bool value) {
    // Logged even when nothing changes: muting twice leaves two Mute entries.
    calls.push_back({value ? Call::Kind::Mute : Call::Kind::Unmute, {}, 0, false});
    muted = value;
}

std::vector<std::string> RecordingAudioOutput::SoundsPlayed() const {
    std::vector<std::string> names;
    for (const Call& call : calls) {
        if (call.kind == Call::Kind::Sound) {
            names.push_back(call.clip);
        }
    }
    return names;
}

} // namespace tavik
