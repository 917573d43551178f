#pragma once

#include <cstdint>

namespace tavik {

// What one frame of the loop hands to updates: the game clock's step (scaled by the time scale)
// and the real one, the clocks after the step, and the frame's number (from 1).
struct FrameTime {
    double deltaTime = 0;
    double realDeltaTime = 0;
    double now = 0;
    double realNow = 0;
    std::uint64_t frame = 0;
};

} // namespace tavik
