/*
 * Leads the hand through the first clue round. StartStep blocks the two buttons, then GoToPhase1
 * waits and shows the first hand only if the ring list could be built.
 */
#include "tutorial/FTUEClue1.h"

#include "shell/TutorialRound.h"
#include "tutorial/FTUEHand.h"

namespace tavik {

void FTUEClue1::StartStep() {
    if (ctx.round != nullptr) {
        DisableButton(ctx.round->ClueAnswerButton());
        DisableButton(ctx.round->WordResetButton());
    }
    StartRoutine(GoToPhase1());
}

Routine FTUEClue1::GoToPhase1() {
    co_await wait(FIRST_HAND_DELAY);
    if (BuildOrderedList()) {
        CurrentSyllabIndex = 0;
        ShowHand(0);
    }
}

void FTUEClue1::ResetWord() {
    // Hidden while the index still names the ring being pointed at; zeroing it first would leave
    // that hand showing.
    HideHand(CurrentSyllabIndex);
    CurrentSyllabIndex = 0;
    ShowHand(0);
}

bool FTUEClue1::PointsAt(const Widget& ring) const {
    const auto* hand = ring.FindChildOfType<FTUEHand>();
    return hand != nullptr && hand->Activated;
}

} // namespace tavik
