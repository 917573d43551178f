#pragma once

#include "tutorial/FTUEStep.h"

namespace tavik {

// The fourth clue round, against a timer: its panel holds the timer until it is read.
class FTUEClue4 final : public FTUEStep {
public:
    using FTUEStep::FTUEStep;

    void GoToPhase10();
};

} // namespace tavik
