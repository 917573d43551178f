#pragma once

#include "platform/engine/RoutineHandle.h"
#include "tutorial/FTUEStep.h"

namespace tavik {

// A quiz round that teaches one bonus: the answer is held back and the bonus's panel and hand
// show until the bonus has been used.
class FTUEBonusStep : public FTUEStep {
public:
    FTUEBonusStep(std::string name, FTUEStepContext& context, const char* panelName,
                  FTUEHand& bonusHand);

    FTUEHand* FTUEHandBonusTweenPos;

protected:
    void BeginBonusPhase(RoutineHandle& routine);
    void EndBonusPhase(RoutineHandle& routine);

private:
    Routine ShowBonus();

    const char* panelName;
};

} // namespace tavik
