#pragma once

#include "platform/engine/NodeRef.h"
#include "platform/engine/Widget.h"
#include "tutorial/FTUEStep.h"

#include <vector>

namespace tavik {

// A clue round in which the hand leads through the rings in the answer's order.
class FTUERingLead : public FTUEStep {
public:
    using FTUEStep::FTUEStep;

    int CurrentSyllabIndex = 0;
    // The rings on screen in answer order: for each syllable of the answer, every ring that
    // carries it, in their on-screen order.
    std::vector<NodeRef<Widget>> orderedList;

    // A ring was selected: its hand goes and the next ring's hand comes, unless it was the last.
    // False when there is no ring at the current place (the list not built yet).
    bool LeadToNextRing();
    // Frees the answer and reset buttons where they are still held back.
    void EnableButtonsIfNot();

protected:
    // Builds orderedList from the current clue question; false when none is current.
    bool BuildOrderedList();
    void ShowHand(int index);
    void HideHand(int index);
};

} // namespace tavik
