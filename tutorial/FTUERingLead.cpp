/*
 * Leads a hand from ring to ring in answer order. BuildOrderedList must fill orderedList first;
 * ShowHand and HideHand then work on places in it, ignoring those out of range or whose ring is
 * gone, and LeadToNextRing moves CurrentSyllabIndex along.
 */
#include "tutorial/FTUERingLead.h"

#include "content/LevelsLoader.h"
#include "platform/engine/Button.h"
#include "shell/TutorialRound.h"
#include "tutorial/FTUEHand.h"

namespace tavik {

bool FTUERingLead::BuildOrderedList() {
    const ClueQuestion* question = LevelsLoader::CurrentClueQuestion();
    if (question == nullptr || ctx.round == nullptr) {
        return false;
    }
    // Cleared only once both sources exist, so a failed build keeps the earlier list.
    orderedList.clear();
    const std::vector<TutorialRound::RingSpot> onScreen = ctx.round->RingsOnScreen();
    // The answer drives the outer loop: for the answer B, A with rings A, B on screen, the list
    // becomes B, A.
    for (const Ring& syllab : question->roundRings) {
        for (const TutorialRound::RingSpot& spot : onScreen) {
            if (spot.ring != nullptr && spot.syllab == syllab.syllab) {
                orderedList.emplace_back(spot.ring);
            }
        }
    }
    return true;
}

void FTUERingLead::ShowHand(int index) {
    if (index < 0 || index >= static_cast<int>(orderedList.size())) {
        return;
    }
    if (Widget* ring = orderedList[static_cast<std::size_t>(index)].Get()) {
        RingHand(*ring).ActivateHand();
    }
}

void FTUERingLead::HideHand(int index) {
    if (index < 0 || index >= static_cast<int>(orderedList.size())) {
        return;
    }
    if (Widget* ring = orderedList[static_cast<std::size_t>(index)].Get()) {
        RingHand(*ring).DisableHand();
    }
}

bool FTUERingLead::LeadToNextRing() {
    const int count = static_cast<int>(orderedList.size());
    if (CurrentSyllabIndex < 0 || CurrentSyllabIndex >= count) {
        return false;
    }
    HideHand(CurrentSyllabIndex);
    // The index stops at the last ring: with three rings, a call at 2 only hides that hand and
    // still returns true.
    if (CurrentSyllabIndex < count - 1) {
        CurrentSyllabIndex += 1;
        ShowHand(CurrentSyllabIndex);
    }
    return true;
}

void FTUERingLead::EnableButtonsIfNot() {
    if (ctx.round == nullptr) {
        return;
    }
    for (Button* button : {ctx.round->ClueAnswerButton(), ctx.round->WordResetButton()}) {
        if (!IsNormal(button)) {
            EnableButton(button);
        }
    }
}

} // namespace tavik
