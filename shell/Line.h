#pragma once

#include "platform/engine/NodeRef.h"
#include "shell/GridLine.h"

namespace tavik {

// One line of a layout grid: its number (negative beyond the left or bottom edge) and its object.
struct Line {
    int index = 0;
    NodeRef<GridLine> go;

    Line(int index, GridLine& go) : index(index), go(go) {}
};

} // namespace tavik
