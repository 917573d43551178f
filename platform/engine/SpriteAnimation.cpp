/*
 * Turns elapsed game time into a frame index and gives that frame's name to the owning sprite.
 * Play rewinds and starts; Step then spends the time in whole frames.
 */
#include "platform/engine/SpriteAnimation.h"

#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"

namespace tavik {

namespace {
constexpr double TIME_EPSILON = 1e-9;
} // namespace

void SpriteAnimation::SetFrames(std::vector<std::string> names) {
    frames = std::move(names);
    index = 0;
    elapsed = 0;
    playing = false;
}

void SpriteAnimation::Play() {
    index = 0;
    elapsed = 0;
    playing = !frames.empty();
    Show();
}

void SpriteAnimation::Show() {
    if (auto* sprite = dynamic_cast<Sprite*>(&Owner());
        sprite != nullptr && index < frames.size()) {
        sprite->SetSpriteName(frames[index]);
    }
}

void SpriteAnimation::Step(const FrameTime& time) {
    if (!playing || framesPerSecond <= 0) {
        return;
    }
    elapsed += time.deltaTime;
    const double frameTime = 1.0 / framesPerSecond;
    bool changed = false;
    // A long step passes several frames: 0.25 s at 12 per second moves three on, and the epsilon
    // absorbs rounding. The remainder stays for the next step.
    while (elapsed + TIME_EPSILON >= frameTime) {
        elapsed -= frameTime;
        if (index + 1 < frames.size()) {
            ++index;
        } else if (loop) {
            index = 0;
        } else {
            playing = false;
            break;
        }
        changed = true;
    }
    if (changed) {
        Show();
    }
}

} // namespace tavik
