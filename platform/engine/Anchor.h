#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/NodeRef.h"

#include <functional>

namespace tavik {

// Where one edge of a widget goes, in its parent's space. Unset anchors leave the edge alone.
//   To(target, relative, absolute): on the target's rectangle, `relative` 0 at its left (or
//     bottom) edge, 1 at its right (or top) edge, 0.5 in the middle, plus `absolute` units. A
//     target that is not a widget counts as a point: its position.
//   At(value): at a fixed coordinate of the parent's space.
//   Line(worldCoordinate, absolute): at a world x (left/right) or y (bottom/top) the game
//     supplies, such as a layout-grid line, plus `absolute`; the function is read at every update
//     and must stay valid as long as the anchor is set.
struct Anchor {
    NodeRef<Node> target;
    std::function<float()> line;
    bool fixed = false;
    float relative = 0;
    float absolute = 0;

    bool IsSet() const { return fixed || static_cast<bool>(line) || static_cast<bool>(target); }

    static Anchor To(Node& target, float relative, float absolute = 0) {
        Anchor anchor;
        anchor.target = &target;
        anchor.relative = relative;
        anchor.absolute = absolute;
        return anchor;
    }
    static Anchor At(float value) {
        Anchor anchor;
        anchor.fixed = true;
        anchor.absolute = value;
        return anchor;
    }
    static Anchor Line(std::function<float()> worldCoordinate, float absolute = 0) {
        Anchor anchor;
        anchor.line = std::move(worldCoordinate);
        anchor.absolute = absolute;
        return anchor;
    }
};

// When anchored widgets follow their targets: every frame, or once each time they become active
// (and whenever UpdateAnchors is called).
enum class AnchorUpdate { EveryFrame, OnEnable };

} // namespace tavik
