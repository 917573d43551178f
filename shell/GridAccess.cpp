/*
 * Forwards the round screen's grid calls to GridManager and hands back line positions as optional
 * numbers, so no pointer to a line reaches the caller.
 */
#include "shell/GridAccess.h"

#include "shell/GridLine.h"
#include "shell/GridManager.h"

namespace tavik::gridaccess {

GridManager& Create(Node& parent) {
    return parent.AddChild<GridManager>("Grid");
}

void Rebuild(GridManager& grid) {
    grid.ForceUpdate();
}

void Shrink(GridManager& grid, float percent) {
    grid.Shrink(percent);
}

void ResetShrink(GridManager& grid) {
    grid.ResetShrink();
}

int Rows(const GridManager& grid) {
    return grid.GetHeight();
}

// Reads the line's present place, so the value changes during a squeeze; the line at index
// Rows(grid) stays at the top edge.
std::optional<float> HorizontalLineY(const GridManager& grid, int index) {
    if (const GridLine* line = grid.GetHorizontalLineFrom(Side::BOTTOM, index)) {
        return line->WorldPosition().y;
    }
    return std::nullopt;
}

std::optional<float> VerticalLineX(const GridManager& grid, int index) {
    if (const GridLine* line = grid.GetVerticalLineFrom(Side::LEFT, index)) {
        return line->WorldPosition().x;
    }
    return std::nullopt;
}

} // namespace tavik::gridaccess
