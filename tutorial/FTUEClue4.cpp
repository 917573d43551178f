#include "tutorial/FTUEClue4.h"

#include "shell/TutorialRound.h"
#include "tutorial/FTUEOverlayMenu.h"

namespace tavik {

void FTUEClue4::GoToPhase10() {
    DisplayPanel(FTUEOverlayMenu::CLUE_GAMEPLAY_TIMER);
    // Hiding the panel lets the timer go.
    if (ctx.round != nullptr) {
        ctx.round->HoldTimer(true);
    }
    PlayNeutralMood();
}

} // namespace tavik
