/*
 * Remembers the first activation, then shifts the grid indexes at the next step, once.
 */
#include "shell/AnchorOffset.h"

#include "platform/engine/Node.h"
#include "services/GameInfo.h"
#include "shell/UpdateAnchorEditor.h"

namespace tavik {

void AnchorOffset::OnOwnerActivation(bool active) {
    activated = activated || active;
}

void AnchorOffset::ApplyOnce() {
    if (!activated || applied) {
        return;
    }
    // Set before the tablet test, so a tablet is settled too and not asked again.
    applied = true;
    if (GameInfo::IsTablet()) {
        return;
    }
    if (auto* editor = Owner().GetComponent<UpdateAnchorEditor>()) {
        // An index of 3 with an offset of -1 becomes 2.
        editor->leftAnchor.index += leftAnchorOffset;
        editor->rightAnchor.index += rightAnchorOffset;
        editor->bottomAnchor.index += bottomAnchorOffset;
        editor->topAnchor.index += topAnchorOffset;
    }
}

} // namespace tavik
