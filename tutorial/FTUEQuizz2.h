#pragma once

#include "tutorial/FTUEStep.h"

namespace tavik {

// The second quiz round: played without help; its end shows the keys' panel.
class FTUEQuizz2 final : public FTUEStep {
public:
    using FTUEStep::FTUEStep;

    // Shows the current panel with the mascot's neutral mood.
    void GoToPhase7();
};

} // namespace tavik
