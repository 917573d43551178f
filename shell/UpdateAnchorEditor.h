#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vec2.h"
#include "shell/Side.h"

#include <cstdint>
#include <string>

namespace tavik {

// Attaches the four edges of its widget to lines of the layout grid of the screen it belongs
// to, by line index counted from a side of the screen. It applies once each time the widget
// becomes active (on the frame's component step, when the grids are built), and again whenever
// a caller changes an index and calls ApplyAnchors. On a tablet it can pull the vertical indices
// one step towards 0 and shift all of them by `offset`.
//
// The edges keep the relative and absolute offsets of the widget's own anchors; an edge without
// one goes on the line's near side (left and bottom) or far side (right and top).
class UpdateAnchorEditor : public Component {
public:
    enum class AnchorType { Advanced = 0, Unified_Vertical = 1, Unified_Horizontal = 2 };

    struct SideAnchorData {
        bool enabled = false;
        std::int32_t index = -1;
        Side startFrom = Side::LEFT;
    };

    explicit UpdateAnchorEditor(Node& owner) : Component(owner) {}

    bool ReduceOnTablet = false;
    AnchorType type = AnchorType::Advanced;
    // Index shifts applied on tablets (integer parts used).
    Vec2 offset;
    SideAnchorData leftAnchor;
    SideAnchorData rightAnchor;
    SideAnchorData bottomAnchor;
    SideAnchorData topAnchor;
    SideAnchorData unifiedAnchor;

    // Attaches the edges now (nothing when the screen has no grid) and moves the widget.
    void ApplyAnchors();
    // The name of the screen that holds the widget.
    std::string GetMenuName() const;

protected:
    void OnOwnerActivation(bool active) override { pending = active; }
    void Step(const FrameTime&) override;

private:
    bool pending = false;
};

} // namespace tavik
