#pragma once

#include "tutorial/FTUEStep.h"

namespace tavik {

// A quiz round of the tutorial played without a guide: what the earlier rounds taught.
class FTUEQuizz6 final : public FTUEStep {
public:
    using FTUEStep::FTUEStep;
};

} // namespace tavik
