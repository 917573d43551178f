#pragma once

#include "tutorial/FTUEStep.h"

namespace tavik {

// The third clue round: played without a guide; its end, once won, tells of the secret word.
class FTUEClue3 final : public FTUEStep {
public:
    using FTUEStep::FTUEStep;
};

} // namespace tavik
