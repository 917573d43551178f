#pragma once

namespace tavik {

// The direction in which both screens travel during a sliding switch.
enum class Side {
    LEFT = 0,   // the new screen comes from the right
    RIGHT = 1,  // the new screen comes from the left
    BOTTOM = 2, // the new screen comes from above
    TOP = 3,    // the new screen comes from below
};

} // namespace tavik
