#pragma once

#include "platform/engine/Component.h"

#include <string>
#include <vector>

namespace tavik {

class Sprite;

// Shows a list of pictures one after the other on its sprite, at a frame rate, in game time;
// with `loop` it starts over at the end, else it stays on the last picture.
class SpriteFrameAnimation : public Component {
public:
    explicit SpriteFrameAnimation(Node& owner) : Component(owner) {}

    // Sprite names, in playing order.
    std::vector<std::string> frames;
    int frameIndex = 0;
    double framesPerSecond = 12;
    bool loop = true;

    // Shows the current frame and moves on from there.
    void Play();
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }

protected:
    void Step(const FrameTime& time) override;

private:
    void Show() const;
    Sprite* Target() const;

    bool playing = false;
    double elapsed = 0;
};

} // namespace tavik
