#pragma once

#include "presentation/VideoClipHandler.h"
#include "shell/MoodAnimation.h"

namespace tavik {

// The mood animation of the game: the mascot's clips, played by the scene's VideoClipHandler.
class VideoClipMood final : public MoodAnimation {
public:
    void PlayVideo(VideoClipHandler::Theme theme) override { VideoClipHandler::PlayVideo(theme); }
    void ResetVideo() override { VideoClipHandler::ResetVideo(); }
};

} // namespace tavik
