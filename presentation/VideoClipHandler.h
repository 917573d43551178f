#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/RoutineHandle.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tavik {

class ClipFrameSource;
class Sprite;
class SpriteFrameAnimation;

// The mascot's short mood animations shown behind alerts and tutorial panels: clips of picture
// frames, each belonging to one or more moods, drawn at random by mood. The pictures are loaded
// when the handler starts, from the low-end set on devices with less than 1024 MB of memory.
//
// The mood picture is `sprite`, set with the scene (the alert's), animated by its
// SpriteFrameAnimation. ResetVideo leaves it at alpha 0: whoever shows the animation fades the
// picture in.
class VideoClipHandler : public Node {
public:
    enum class Theme { JOYEUX = 0, NEUTRE = 1, TRISTE = 2 };

    struct VideoClipData {
        // The folder of the clip's frames.
        std::string name;
        // Sprite names of the frames, filled when the handler starts.
        std::vector<std::string> video;
        // Every mood the clip belongs to.
        std::vector<Theme> type;
    };

    static constexpr std::string_view CLIP_PATH = "Miniclips";
    static constexpr std::string_view LOW_END = "LowEnd";
    static constexpr std::string_view HIGH_END = "HighEnd";
    static constexpr int HIGH_END_MEMORY_MEGABYTES = 1024;
    // Between the call to PlayVideo and the first frame, in game time.
    static constexpr double PLAY_DELAY = 0.8;

    // The first handler created.
    static inline VideoClipHandler* instance = nullptr;

    NodeRef<Sprite> sprite;
    SpriteFrameAnimation* spriteAnimation = nullptr;
    std::vector<VideoClipData> videosData;
    // The indices in videosData of the clips of each mood, in videosData order.
    std::map<Theme, std::vector<std::size_t>> allVideosData;

    // The clips come from `frames`, which must outlive the handler.
    VideoClipHandler(std::string name, const ClipFrameSource& frames);
    ~VideoClipHandler() override;

    // The clips of assets/miniclips: at least one per mood.
    static std::vector<VideoClipData> DefaultClips();
    // "Miniclips/LowEnd/" below 1024 MB, else "Miniclips/HighEnd/".
    static std::string ResourceFolder(int systemMemoryMegabytes);

    // Shows `picture` as the mood picture, animated by its SpriteFrameAnimation (added when
    // missing).
    void SetSprite(Sprite& picture);

    // Draws a clip of that mood, resets the picture and starts the clip 0.8 s later. Nothing
    // without a handler or without a clip of that mood.
    static void PlayVideo(Theme theme);
    // Stops the animation (and a clip about to start): the picture at depth 7, 100 × 100,
    // alpha 0 and empty.
    static void ResetVideo();

    // Every clip's frames are loaded (about one frame per two clips after the start).
    bool IsReady() const { return ready; }

protected:
    void Start() override;

private:
    Routine LoadClips();
    Routine StartAfterDelay();
    void RebuildThemes();
    void Reset();
    void Play(Theme theme);
    SpriteFrameAnimation* Animation() const;

    const ClipFrameSource& frameSource;
    RoutineHandle pendingStart;
    bool ready = false;
};

} // namespace tavik
