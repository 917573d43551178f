#pragma once

#include "platform/engine/Rect.h"

#include <vector>

namespace tavik {

// The smallest vertical shift of the map, within [lowest, highest], after which no piece is cut
// by an edge: each lies wholly inside the band left free between the top and bottom bars, or
// wholly out of the view. The entries (with their rings and padlocks) come first, the path's dots
// after them: spacing may leave no shift that clears everything, and then, in turn, the entries
// at both edges with the dots at the top one (the counters), the entries alone at both edges,
// entries and dots at the top edge, the entries at the top edge; failing all, nothing moves (0).
// All in one space (world).
float WholeEntriesShift(const std::vector<Rect>& entries, const std::vector<Rect>& dots,
                        const Rect& view, float bandBottom, float bandTop, float lowest,
                        float highest);

} // namespace tavik
