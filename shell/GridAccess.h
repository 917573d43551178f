#pragma once

#include <optional>

namespace tavik {

class GridManager;
class Node;

// The few layout-grid operations the round screen uses, kept apart so the screen's own files
// need not see the grid's declarations.
namespace gridaccess {

// A grid for the screen `parent` (the widget whose panel it spans), as its last child.
GridManager& Create(Node& parent);
// Builds and places the lines again for the panel's current size.
void Rebuild(GridManager& grid);
// Squeezes the rows towards the top by `percent` (0 spreads them back).
void Shrink(GridManager& grid, float percent);
// Puts the rows back at once.
void ResetShrink(GridManager& grid);
// The number of rows (the top edge's line).
int Rows(const GridManager& grid);
// World y of horizontal line `index` counted from the bottom, or of vertical line `index`
// counted from the left (x); nothing while the grid has no such line.
std::optional<float> HorizontalLineY(const GridManager& grid, int index);
std::optional<float> VerticalLineX(const GridManager& grid, int index);

} // namespace gridaccess

} // namespace tavik
