#pragma once

#include <functional>
#include <string>

namespace tavik {

// What round play needs from the screens around it: the rules screen's round index, the level
// screen's refresh, the tutorial's step. Each is set by whoever provides it; an unset one does
// nothing.
struct RoundHooks {
    // The position of the round being played in its list of the level.
    static inline int CurrentRoundIndex = 0;
    // Refreshes the level screen's round entries after a result.
    static inline std::function<void()> UpdateRounds;

    // The tutorial's step while it runs; 0 when there is no tutorial progression.
    static inline std::function<int()> CurrentStepIndex;

    static int TutorialStepIndex() { return CurrentStepIndex ? CurrentStepIndex() : 0; }
    static void CallUpdateRounds() {
        if (UpdateRounds) {
            UpdateRounds();
        }
    }
};

} // namespace tavik
