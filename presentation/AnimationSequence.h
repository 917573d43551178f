#pragma once

#include "platform/engine/Routine.h"
#include "presentation/AnimationToRun.h"

#include <vector>

namespace tavik {

class Node;

// An ordered list of steps run one after the other, forward or backward (last step first).
// The steps must not be edited while a run is in progress.
struct AnimationSequence {
    std::vector<AnimationToRun> animationsToRun;
    // A run is in progress (cleared too when the run is stopped with its node).
    bool Running = false;

    // Runs every step's Execute in order on `context`, each after the previous one ended.
    Routine Run(Node& context);
    // Runs every step's ExecuteReversed from the last to the first.
    Routine RunReversed(Node& context);
    // Rewinds the steps from the last to the first.
    void Reset();
};

} // namespace tavik
