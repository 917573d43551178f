#pragma once

#include "platform/engine/Component.h"

#include <string>
#include <vector>

namespace tavik {

// Plays pictures one after another on its node's sprite (frame-by-frame animation), at a number
// of frames per second of game time. Does nothing on a node that is not a Sprite.
class SpriteAnimation : public Component {
public:
    explicit SpriteAnimation(Node& owner) : Component(owner) {}

    const std::vector<std::string>& Frames() const { return frames; }
    // New frames; the animation goes back to the first one and stops.
    void SetFrames(std::vector<std::string> names);
    float FramesPerSecond() const { return framesPerSecond; }
    void SetFramesPerSecond(float value) { framesPerSecond = value < 0 ? 0 : value; }
    bool Loops() const { return loop; }
    void SetLoop(bool value) { loop = value; }

    // Shows the first frame and runs from it.
    void Play();
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    std::size_t FrameIndex() const { return index; }

protected:
    void Step(const FrameTime& time) override;

private:
    void Show();

    std::vector<std::string> frames;
    float framesPerSecond = 12;
    bool loop = true;
    bool playing = false;
    std::size_t index = 0;
    double elapsed = 0;
};

} // namespace tavik
