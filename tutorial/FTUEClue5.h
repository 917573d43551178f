#pragma once

#include "tutorial/FTUEStep.h"

namespace tavik {

// The last clue round: played without a guide; its end opens the way to the secret word.
class FTUEClue5 final : public FTUEStep {
public:
    using FTUEStep::FTUEStep;
};

} // namespace tavik
