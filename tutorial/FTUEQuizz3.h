#pragma once

#include "tutorial/FTUEBonusStep.h"

namespace tavik {

// Quiz round 3: the clue bonus, shown until it has been used.
class FTUEQuizz3 final : public FTUEBonusStep {
public:
    FTUEQuizz3(std::string name, FTUEStepContext& context, FTUEHand& bonusHand);

    RoutineHandle Phase6Routine;

    // The round starts: the answer waits for the bonus.
    void GoToPhase6() { BeginBonusPhase(Phase6Routine); }
    // The bonus was used (a second clue shown): the answer is free again.
    void EndPhase6() { EndBonusPhase(Phase6Routine); }
};

} // namespace tavik
