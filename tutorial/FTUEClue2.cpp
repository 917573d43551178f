/*
 * Runs the second clue round's ring list and its one-time reset panel. GoToPhase4 rearms the panel
 * and rebuilds the list after a delay; GoToPhase5 then shows the panel on the first reset request.
 */
#include "tutorial/FTUEClue2.h"

#include "platform/Services.h"
#include "platform/analytics/AnalyticsService.h"
#include "shell/TutorialRound.h"
#include "tutorial/FTUEOverlayMenu.h"

namespace tavik {

void FTUEClue2::GoToPhase4() {
    // The reset's panel shows once per play of the round.
    phase5Displayed = false;
    StartRoutine(SetUpRings());
}

Routine FTUEClue2::SetUpRings() {
    co_await wait(SET_UP_DELAY);
    BuildOrderedList();
    CurrentSyllabIndex = 0;
    if (ctx.round != nullptr) {
        ctx.round->AskForAReset(true);
    }
}

void FTUEClue2::GoToNextRing() {
    // False means the hand could not be led on, and the tap is only reported, if analytics are
    // installed.
    if (LeadToNextRing()) {
        return;
    }
    if (Services::Installed() && Services::Get().analytics != nullptr) {
        Services::Get().analytics->CustomEvent(QUICK_TAP_EVENT, {});
    }
}

void FTUEClue2::GoToPhase5() {
    if (phase5Displayed) {
        return;
    }
    // Set before the delay, so a second request during the half second does not start another
    // panel.
    phase5Displayed = true;
    if (ctx.overlay != nullptr) {
        ctx.overlay->HideCurrentOverlay();
    }
    StartRoutine(ShowResetPanel());
}

Routine FTUEClue2::ShowResetPanel() {
    co_await wait(PANEL_DELAY);
    DisplayPanel(FTUEOverlayMenu::RESET_CLUE_GAMEPLAY_SCORE_BAR);
}

} // namespace tavik
