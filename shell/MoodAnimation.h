#pragma once

#include "presentation/VideoClipHandler.h"

namespace tavik {

// The mascot's mood animation shown behind alerts: PlayVideo starts one of that mood,
// ResetVideo stops and hides it.
class MoodAnimation {
public:
    virtual ~MoodAnimation() = default;
    virtual void PlayVideo(VideoClipHandler::Theme theme) = 0;
    virtual void ResetVideo() = 0;
};

} // namespace tavik
