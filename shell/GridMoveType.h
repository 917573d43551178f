#pragma once

namespace tavik {

// Which coordinates a grid move changes.
enum class GridMoveType { VERTICALLY = 0, HORIZONTALLY = 1, BOTH = 2 };

} // namespace tavik
