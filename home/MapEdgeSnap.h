#pragma once

#include "platform/engine/Rect.h"

#include <vector>

namespace tavik {

// The smallest vertical shift of the map's entries, within [lowest, highest], after which none is
// cut by an edge: each entry lies wholly inside the band left free between the top and bottom
// bars, or wholly out of the view. Entry spacing may leave no such shift; then the top edge (the
// counters) alone is kept clean, and failing that nothing moves (0). All in one space (world).
float WholeEntriesShift(const std::vector<Rect>& entries, const Rect& view, float bandBottom,
                        float bandTop, float lowest, float highest);

} // namespace tavik
