#pragma once

#include <functional>

namespace tavik {

// Where the desktop's rewarded video is shown: a clip of a given length that the player either
// watches to its end or closes before.
class VideoClipPlayer {
public:
    virtual ~VideoClipPlayer() = default;

    // Shows the clip; done is called once, with true when it was watched to its end.
    virtual void Play(double seconds, std::function<void(bool watchedToTheEnd)> done) = 0;
    virtual bool Playing() const = 0;
};

} // namespace tavik
