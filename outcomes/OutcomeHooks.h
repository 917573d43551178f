#pragma once

#include "platform/engine/Event.h"
#include "shell/ParameterTable.h"

#include <functional>

namespace tavik {

// What the end screens need from parts of the game that come later or live elsewhere: the rules
// screen's round index, the tutorial's steps and the rewarded videos. Each is set by whoever
// provides it; an unset one answers 0 or does nothing, and without a video service every video
// asked for is unavailable.
struct OutcomeHooks {
    // The position of the round just played in its list of the level.
    static inline std::function<int()> CurrentRoundIndex;
    // The tutorial's step while it runs; 0 when there is no tutorial progression.
    static inline std::function<int()> CurrentStepIndex;
    // The number of the tutorial's steps; 0 without a tutorial.
    static inline std::function<int()> CurrentStepCount;
    static inline std::function<void()> NextStepIndex;
    // The tutorial's last steps: its end is near, then it ends.
    static inline std::function<void()> PreEndTutorial;
    static inline std::function<void()> EndTutorial;
    static inline std::function<void()> GoToNextStep;
    // The first tutorial quiz played again.
    static inline std::function<void()> RestartQuizz1;
    static inline std::function<void()> DisplayCurrentOverlay;
    // Asks for a rewarded video of that kind (0 a key, 1 a life); the caller has subscribed to
    // hear when one has been watched to its end.
    static inline std::function<void(int type, const OptionalParameters& hash)> RequestVideo;
    // Raised by the video service when a video has been watched to its end, with the kind and
    // the table it was asked with.
    static inline Event<int, const OptionalParameters&> OnAdWatched;

    static int RoundIndex() { return CurrentRoundIndex ? CurrentRoundIndex() : 0; }
    static int StepIndex() { return CurrentStepIndex ? CurrentStepIndex() : 0; }
    static int StepCount() { return CurrentStepCount ? CurrentStepCount() : 0; }
    static void Call(const std::function<void()>& hook) {
        if (hook) {
            hook();
        }
    }
};

} // namespace tavik
