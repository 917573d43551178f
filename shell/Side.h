#pragma once

namespace tavik {

// A side of the screen. For screen switches, the direction in which both screens travel; for the
// layout grid, the edge from which a line index is counted.
enum class Side { LEFT = 0, RIGHT = 1, BOTTOM = 2, TOP = 3 };

} // namespace tavik
