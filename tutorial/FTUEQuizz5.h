#pragma once

#include "tutorial/FTUEBonusStep.h"

namespace tavik {

// Quiz round 5: the letter bonus, shown until it has been used.
class FTUEQuizz5 final : public FTUEBonusStep {
public:
    FTUEQuizz5(std::string name, FTUEStepContext& context, FTUEHand& bonusHand);

    RoutineHandle Phase12Routine;

    // The round starts: the answer waits for the bonus.
    void GoToPhase12() { BeginBonusPhase(Phase12Routine); }
    // The bonus was used (a letter revealed): the answer is free again.
    void EndPhase12() { EndBonusPhase(Phase12Routine); }
};

} // namespace tavik
