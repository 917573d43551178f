/*
 * Advances through a list of sprite names by accumulating game time and spending it in whole frame
 * times, so a slow game frame skips pictures rather than slowing the clip. Play restarts the clock
 * but keeps frameIndex.
 */
#include "presentation/SpriteFrameAnimation.h"

#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"

namespace tavik {

Sprite* SpriteFrameAnimation::Target() const {
    return dynamic_cast<Sprite*>(&Owner());
}

void SpriteFrameAnimation::Show() const {
    Sprite* sprite = Target();
    if (sprite != nullptr && frameIndex >= 0 && frameIndex < static_cast<int>(frames.size())) {
        sprite->SetSpriteName(frames[frameIndex]);
    }
}

void SpriteFrameAnimation::Play() {
    playing = true;
    elapsed = 0;
    Show();
}

void SpriteFrameAnimation::Step(const FrameTime& time) {
    if (!playing || frames.empty() || framesPerSecond <= 0) {
        return;
    }
    elapsed += time.deltaTime;
    const double frameTime = 1.0 / framesPerSecond;
    const int count = static_cast<int>(frames.size());
    // Sums of frame times drift by a few ulps; a frame reached within this margin is due.
    constexpr double TIME_EPSILON = 1e-9;
    // At 12 pictures per second a frame time is about 0.083 s, so a step of 0.25 s advances three
    // pictures.
    while (elapsed + TIME_EPSILON >= frameTime) {
        elapsed -= frameTime;
        if (frameIndex + 1 < count) {
            ++frameIndex;
        } else if (loop) {
            frameIndex = 0;
        } else {
            // Reached only after the last picture has had its full frame time.
            playing = false;
            break;
        }
    }
    Show();
}

} // namespace tavik
