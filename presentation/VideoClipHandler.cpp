/*
 * Loads short picture clips grouped by mood and plays a random one of the requested mood on a
 * sprite. Start launches LoadClips, which fills each clip's frames and the mood index; SetSprite
 * supplies the picture and its animation. The static PlayVideo and ResetVideo forward to the
 * shared instance and do nothing without one. Play resets the picture, assigns the chosen frames
 * and starts them after PLAY_DELAY.
 */
#include "presentation/VideoClipHandler.h"

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Sprite.h"
#include "presentation/ClipFrameSource.h"
#include "presentation/SpriteFrameAnimation.h"

namespace tavik {

namespace {

constexpr int RESET_DEPTH = 7;
constexpr float RESET_SIZE = 100;

const char* ThemeName(VideoClipHandler::Theme theme) {
    switch (theme) {
    case VideoClipHandler::Theme::JOYEUX:
        return "JOYEUX";
    case VideoClipHandler::Theme::NEUTRE:
        return "NEUTRE";
    case VideoClipHandler::Theme::TRISTE:
        return "TRISTE";
    }
    return "?";
}

} // namespace

VideoClipHandler::VideoClipHandler(std::string name, const ClipFrameSource& frames)
    : Node(std::move(name)), videosData(DefaultClips()), frameSource(frames) {
    // The first handler becomes the shared one; later ones leave it in place.
    if (instance == nullptr) {
        instance = this;
    }
}

VideoClipHandler::~VideoClipHandler() {
    // Only the shared handler clears the pointer, so destroying another one does not disconnect
    // it.
    if (instance == this) {
        instance = nullptr;
    }
}

std::vector<VideoClipHandler::VideoClipData> VideoClipHandler::DefaultClips() {
    return {
        {"Joyeux_Saut", {}, {Theme::JOYEUX}},   {"Joyeux_Clin", {}, {Theme::JOYEUX, Theme::NEUTRE}},
        {"Neutre_Regard", {}, {Theme::NEUTRE}}, {"Triste_Larme", {}, {Theme::TRISTE}},
        {"Triste_Soupir", {}, {Theme::TRISTE}},
    };
}

std::string VideoClipHandler::ResourceFolder(int systemMemoryMegabytes) {
    const std::string_view set =
        systemMemoryMegabytes < HIGH_END_MEMORY_MEGABYTES ? LOW_END : HIGH_END;
    return std::string(CLIP_PATH) + "/" + std::string(set) + "/";
}

void VideoClipHandler::SetSprite(Sprite& picture) {
    // Both pointers are set together, since Animation judges spriteAnimation by whether this
    // sprite is still alive.
    sprite = &picture;
    spriteAnimation = picture.GetComponent<SpriteFrameAnimation>();
    if (spriteAnimation == nullptr) {
        spriteAnimation = &picture.AddComponent<SpriteFrameAnimation>();
    }
}

SpriteFrameAnimation* VideoClipHandler::Animation() const {
    // The animation lives on the picture and goes with it.
    return sprite ? spriteAnimation : nullptr;
}

void VideoClipHandler::Start() {
    StartRoutine(LoadClips());
}

Routine VideoClipHandler::LoadClips() {
    if (instance == nullptr) {
        instance = this;
    }
    const DeviceInfo* device = Services::Installed() ? Services::Get().device : nullptr;
    // Without device information the threshold itself is passed; it is not below the limit, so the
    // high-end set is chosen.
    const std::string folder = ResourceFolder(device != nullptr ? device->SystemMemoryMegabytes()
                                                                : HIGH_END_MEMORY_MEGABYTES);
    for (std::size_t i = 0; i < videosData.size(); ++i) {
        videosData[i].video = frameSource.FramesIn(folder + videosData[i].name);
        if (videosData[i].video.empty()) {
            Log::Warning("[VideoClipHandler] No frame for the clip " + videosData[i].name);
        }
        RebuildThemes();
        // Yields after clips 0, 2 and 4 to spread the loading, so the five default clips take
        // three waits before ready is set.
        if (i % 2 == 0) {
            co_await next_frame();
        }
    }
    ready = true;
}

void VideoClipHandler::RebuildThemes() {
    allVideosData.clear();
    for (const Theme theme : {Theme::JOYEUX, Theme::NEUTRE, Theme::TRISTE}) {
        // The subscript creates an empty list, so a mood without clips still has an entry.
        allVideosData[theme];
    }
    for (std::size_t i = 0; i < videosData.size(); ++i) {
        for (const Theme theme : videosData[i].type) {
            // Stores positions in videosData, not copies; with the default clips, JOYEUX gets 0
            // and 1, NEUTRE 1 and 2, TRISTE 3 and 4. Reordering videosData requires a rebuild.
            allVideosData[theme].push_back(i);
        }
    }
}

void VideoClipHandler::PlayVideo(Theme theme) {
    if (instance != nullptr) {
        instance->Play(theme);
    }
}

void VideoClipHandler::ResetVideo() {
    if (instance != nullptr) {
        instance->Reset();
    }
}

void VideoClipHandler::Reset() {
    // Cancels a start still waiting out its delay, which would otherwise play after the reset or
    // start the next clip too early.
    pendingStart.Stop();
    if (Sprite* picture = sprite.Get()) {
        picture->SetDepth(RESET_DEPTH);
        picture->SetSize(RESET_SIZE, RESET_SIZE);
        picture->SetAlpha(0);
        picture->SetSpriteName({});
    }
    if (SpriteFrameAnimation* animation = Animation()) {
        animation->Stop();
        animation->frames.clear();
        animation->frameIndex = 0;
    }
}

void VideoClipHandler::Play(Theme theme) {
    const auto clips = allVideosData.find(theme);
    if (clips == allVideosData.end() || clips->second.empty()) {
        Log::Warning(std::string("[VideoClipHandler] No clip for the mood ") + ThemeName(theme));
        return;
    }
    const int count = static_cast<int>(clips->second.size());
    // The result is used as an index, so this relies on Range leaving out its upper bound.
    const std::size_t chosen = clips->second[Services::Get().Rng().Range(0, count)];
    // Must come before the frames are assigned, because Reset clears them.
    Reset();
    if (SpriteFrameAnimation* animation = Animation()) {
        animation->frames = videosData[chosen].video;
    }
    pendingStart = StartRoutine(StartAfterDelay());
}

Routine VideoClipHandler::StartAfterDelay() {
    co_await wait(PLAY_DELAY);
    // Looked up again after the wait, as the picture may have been destroyed meanwhile.
    if (SpriteFrameAnimation* animation = Animation()) {
        animation->Play();
    }
}

} // namespace tavik
