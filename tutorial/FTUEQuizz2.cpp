/*
 * Shows the panel already selected in the overlay; without one, only the mood is set.
 */
#include "tutorial/FTUEQuizz2.h"

#include "tutorial/FTUEOverlayMenu.h"

namespace tavik {

void FTUEQuizz2::GoToPhase7() {
    PlayNeutralMood();
    if (ctx.overlay != nullptr) {
        ctx.overlay->DisplayCurrentOverlay();
    }
}

} // namespace tavik
