#pragma once

#include "platform/engine/FrameTime.h"

#include <cstdint>
#include <optional>

namespace tavik {

class Node;

// The time a tween moves by each frame: none on the frame it was played (so its progress is the
// time since it was played), then each frame's game time, or real time when it ignores the time
// scale, less what is left of its delay.
class TweenTimer {
public:
    // Clock sums drift by a few ulps; an end reached within this margin counts as reached.
    static constexpr double TIME_EPSILON = 1e-9;

    // Counts from the frame after the current one of the owner's scene.
    void MarkPlayed(const Node& owner);
    // Waits that long before moving again.
    void WaitDelay(double seconds) { delayLeft = seconds; }
    bool IsWaiting() const { return delayLeft > 0; }
    // Played during that frame (so not moving in it).
    bool PlayedOn(std::uint64_t frame) const { return frame == playFrame; }

    // Seconds to move by this frame; none on the frame played and while the delay lasts.
    std::optional<double> Take(const FrameTime& time, bool ignoreTimeScale);

private:
    std::uint64_t playFrame = 0;
    double delayLeft = 0;
};

} // namespace tavik
