#pragma once

#include "platform/engine/RoutineHandle.h"
#include "tutorial/FTUEStep.h"

namespace tavik {

// The first quiz round: the hand shows the more-rings button, the first ring asked brings the
// gauge's panel, and once it is read the hand shows the answer button.
class FTUEQuizz1 final : public FTUEStep {
public:
    static constexpr double MORE_RING_HAND_DELAY = 1.5;
    static constexpr double ANSWER_HAND_DELAY = 2;

    FTUEQuizz1(std::string name, FTUEStepContext& context, FTUEHand& moreRingHand,
               FTUEHand& answerHand);

    FTUEHand* FTUEHandMoreRingTweenPos;
    FTUEHand* FTUEHandAnswerTweenPos;
    RoutineHandle RingGlowRoutine;
    RoutineHandle Phase3Routine;

    void StartStep() override { GoToPhase1(); }
    // The answer held back; the more-rings hand after a moment.
    void GoToPhase1();
    // The first ring asked: the gauge's panel instead of the hand.
    void GoToPhase2();
    // The gauge's panel read: the answer button free, its hand after a moment.
    void GoToPhase3();
    // The keyboard opened or every ring asked: no more answer hand.
    void StopPhase3();
    // The first round again, after a loss.
    void RestartQuizz1();

private:
    Routine ShowHandLater(FTUEHand* hand, double seconds, bool onMoreRings);
};

} // namespace tavik
