/*
 * Rewinds and plays each added tween; the tweens are borrowed and must outlive it.
 */
#include "shell/StagedPopupOpening.h"

#include "platform/engine/Tween.h"

namespace tavik {

void StagedPopupOpening::Open() {
    for (Tween* tween : tweens) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

} // namespace tavik
