#pragma once

#include "tutorial/FTUERingLead.h"

namespace tavik {

// The first clue round: the hand leads ring after ring through the answer, and only the ring it
// points at takes a tap.
class FTUEClue1 final : public FTUERingLead {
public:
    static constexpr double FIRST_HAND_DELAY = 0.5;

    using FTUERingLead::FTUERingLead;

    // The answer and reset buttons held back; the first ring's hand once the rings are in place.
    void StartStep() override;
    void GoToNextRing() { LeadToNextRing(); }
    // The boxes were emptied: the hand goes back to the first ring.
    void ResetWord();
    // The hand of that ring shows: its tap counts.
    bool PointsAt(const Widget& ring) const;

private:
    Routine GoToPhase1();
};

} // namespace tavik
