#pragma once

#include <cstdint>

namespace tavik {

// What a change to a node does to the retained draw list (see RetainedDrawList):
//   Look       its own drawing changes (a colour, a text, a sprite, a size);
//   Placement  where it and everything below it land changes (a move, a scale, an alpha that
//              multiplies into its children, a clip), so the whole subtree is drawn again;
//   Order      the drawing order changes (a depth, a child added or removed, activation).
enum class DrawChange : std::uint8_t { Look = 1, Placement = 2, Order = 4 };

} // namespace tavik
