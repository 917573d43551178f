/*
 * Turns the grid line indices held by the component into anchors on the widget's edges. Activation
 * raises a flag, and the next Step lowers it, lets the AnchorOffset components of the same object
 * apply, and then calls ApplyAnchors. Attach does the work for one edge, and UpdateAnchors then
 * moves the widget once for all the edges together.
 */
#include "shell/UpdateAnchorEditor.h"

#include "platform/engine/Widget.h"
#include "services/GameInfo.h"
#include "shell/AnchorOffset.h"
#include "shell/GridManager.h"

namespace tavik {

namespace {

// One step closer to 0 from either side: 3 gives 2, -3 gives -2, and 0 stays 0.
int TowardsZero(int index) {
    return index > 0 ? index - 1 : (index < 0 ? index + 1 : index);
}

// Puts one edge on a line, keeping the edge's own offsets; a missing line leaves the edge
// without target.
void Attach(Anchor& anchor, GridLine* line, float defaultRelative) {
    // Read before the anchor is cleared below; afterwards the widget's own offsets would be gone
    // and the defaults would replace them.
    const bool hadOffsets = anchor.IsSet();
    const float relative = hadOffsets ? anchor.relative : defaultRelative;
    const float absolute = hadOffsets ? anchor.absolute : 0;
    anchor = Anchor{};
    if (line != nullptr) {
        anchor = Anchor::To(*line, relative, absolute);
    } else {
        anchor.relative = relative;
        anchor.absolute = absolute;
    }
}

} // namespace

std::string UpdateAnchorEditor::GetMenuName() const {
    return GridManager::ScreenNameOf(Owner());
}

void UpdateAnchorEditor::Step(const FrameTime&) {
    if (pending) {
        pending = false;
        for (AnchorOffset* phone : Owner().GetComponents<AnchorOffset>()) {
            phone->ApplyOnce();
        }
        ApplyAnchors();
    }
}

void UpdateAnchorEditor::ApplyAnchors() {
    // The tablet adjustment works on copies, so calling ApplyAnchors again starts from the same
    // indices instead of shifting them a second time.
    int left = leftAnchor.index;
    int right = rightAnchor.index;
    int bottom = bottomAnchor.index;
    int top = topAnchor.index;
    const int unified = unifiedAnchor.index;
    GridManager* grid = GridManager::ForScreen(GetMenuName());
    if (ReduceOnTablet && GameInfo::IsTablet()) {
        // With an index of 3 and offset.y at 1.8, the step gives 2, the cast drops the fraction to
        // 1, and the result is 3.
        bottom = TowardsZero(bottom) + static_cast<int>(offset.y);
        top = TowardsZero(top) + static_cast<int>(offset.y);
        left += static_cast<int>(offset.x);
        right += static_cast<int>(offset.x);
    }
    auto* widget = dynamic_cast<Widget*>(&Owner());
    if (grid == nullptr || widget == nullptr) {
        return;
    }
    switch (type) {
    case AnchorType::Unified_Horizontal:
    case AnchorType::Unified_Vertical: {
        // All four edges share this one line, and the default relative offsets, 0 and 1, spread
        // them over it. The unified index takes no tablet adjustment.
        GridLine* line = type == AnchorType::Unified_Horizontal
                             ? grid->GetHorizontalLineFrom(unifiedAnchor.startFrom, unified)
                             : grid->GetVerticalLineFrom(unifiedAnchor.startFrom, unified);
        Attach(widget->LeftAnchor(), line, 0);
        Attach(widget->RightAnchor(), line, 1);
        Attach(widget->BottomAnchor(), line, 0);
        Attach(widget->TopAnchor(), line, 1);
        break;
    }
    case AnchorType::Advanced:
        // A side that is not enabled keeps the anchor it already has.
        if (leftAnchor.enabled) {
            Attach(widget->LeftAnchor(), grid->GetVerticalLineFrom(leftAnchor.startFrom, left), 0);
        }
        if (rightAnchor.enabled) {
            Attach(widget->RightAnchor(), grid->GetVerticalLineFrom(rightAnchor.startFrom, right),
                   1);
        }
        if (bottomAnchor.enabled) {
            Attach(widget->BottomAnchor(),
                   grid->GetHorizontalLineFrom(bottomAnchor.startFrom, bottom), 0);
        }
        if (topAnchor.enabled) {
            Attach(widget->TopAnchor(), grid->GetHorizontalLineFrom(topAnchor.startFrom, top), 1);
        }
        break;
    }
    widget->UpdateAnchors();
}

} // namespace tavik
