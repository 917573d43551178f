#pragma once

#include "platform/engine/RoutineHandle.h"
#include "tutorial/FTUERingLead.h"

namespace tavik {

// The second clue round: the word reset, and what it costs.
class FTUEClue2 final : public FTUERingLead {
public:
    static constexpr double SET_UP_DELAY = 0.5;
    static constexpr double PANEL_DELAY = 0.5;
    static constexpr const char* QUICK_TAP_EVENT = "QuickTapeOnFTUERing:Exception";

    using FTUERingLead::FTUERingLead;

    bool phase5Displayed = false;

    // The question is set up: the rings in answer order, and the boxes emptied.
    void GoToPhase4();
    // A ring was selected; a tap before the list is built is reported and changes nothing.
    void GoToNextRing();
    // The player asked for a reset: the reset's panel, the first time only.
    void GoToPhase5();
    void ResetWord() { CurrentSyllabIndex = 0; }

private:
    Routine SetUpRings();
    Routine ShowResetPanel();
};

} // namespace tavik
