#pragma once

#include "platform/engine/Affine2D.h"
#include "platform/engine/DrawCommand.h"
#include "platform/engine/Rect.h"

#include <cstdint>
#include <optional>

namespace tavik {

struct DrawOrderRun;
class Node;
class Scene;
class Widget;

// What the draw list keeps of one node between frames: where it lands, how faded and clipped it
// is, and (for a widget) whether it is in view and the commands it drew.
struct DrawRecord {
    Affine2D world;
    // Its alpha times its ancestors' (what its children's alpha multiplies into).
    float alpha = 1;
    // The world rectangle its clipping panels leave visible, when any clips.
    std::optional<Rect> clip;
    // The same for its children (a clipping panel narrows it).
    std::optional<Rect> childClip;
    // In the visible area: drawn and able to take taps. Widgets outside it are left out.
    bool shown = false;
    DrawList commands;
    // Its place in the kept drawing order (see SortedDrawOrder): the run holding it (none while
    // out of the order), whether it is drawn beside another widget, and its tree order.
    DrawOrderRun* orderRun = nullptr;
    bool referring = false;
    std::uint64_t treeIndex = 0;

    // Places a node under its parent's record (nullptr for the scene root).
    void Place(const Node& node, const DrawRecord* parent);
    // Culls the widget against the screen and its clip, then has it draw when in view.
    void Draw(const Widget& widget, const Scene& scene);
};

} // namespace tavik
