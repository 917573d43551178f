/*
 * Walks the player through a round with two hands and one panel. The answer button is first locked
 * while a hand is due on the more-rings button; then the overlay's current panel replaces that
 * hand; then the answer button is freed and gets a hand of its own. The panel must already be
 * selected in the overlay before GoToPhase2.
 */
#include "tutorial/FTUEQuizz1.h"

#include "platform/engine/Button.h"
#include "shell/TutorialRound.h"
#include "tutorial/FTUEHand.h"
#include "tutorial/FTUEManager.h"
#include "tutorial/FTUEOverlayMenu.h"

namespace tavik {

FTUEQuizz1::FTUEQuizz1(std::string name, FTUEStepContext& context, FTUEHand& moreRingHand,
                       FTUEHand& answerHand)
    : FTUEStep(std::move(name), context), FTUEHandMoreRingTweenPos(&moreRingHand),
      FTUEHandAnswerTweenPos(&answerHand) {}

void FTUEQuizz1::GoToPhase1() {
    if (ctx.round != nullptr) {
        DisableButton(ctx.round->QuizzAnswerButton());
    }
    // Ends a wait left from an earlier start, so that two never run at once.
    RingGlowRoutine.Stop();
    RingGlowRoutine =
        StartRoutine(ShowHandLater(FTUEHandMoreRingTweenPos, MORE_RING_HAND_DELAY, true));
}

void FTUEQuizz1::GoToPhase2() {
    RingGlowRoutine.Stop();
    if (ctx.overlay != nullptr) {
        ctx.overlay->DisplayCurrentOverlay();
    }
    FTUEHandMoreRingTweenPos->DisableHand();
}

void FTUEQuizz1::GoToPhase3() {
    if (ctx.round != nullptr) {
        EnableButton(ctx.round->QuizzAnswerButton());
    }
    FTUEHandMoreRingTweenPos->DisableHand();
    Phase3Routine.Stop();
    Phase3Routine = StartRoutine(ShowHandLater(FTUEHandAnswerTweenPos, ANSWER_HAND_DELAY, false));
}

void FTUEQuizz1::StopPhase3() {
    Phase3Routine.Stop();
    FTUEHandAnswerTweenPos->DisableHand();
}

void FTUEQuizz1::RestartQuizz1() {
    if (ctx.manager != nullptr) {
        ctx.manager->RestartTutorial();
    }
}

Routine FTUEQuizz1::ShowHandLater(FTUEHand* hand, double seconds, bool onMoreRings) {
    co_await wait(seconds);
    // The button is looked up after the wait, so the hand follows the one the round has by then.
    if (ctx.round != nullptr) {
        hand->Follow(onMoreRings ? ctx.round->MoreRingsButton() : ctx.round->QuizzAnswerButton());
    }
    hand->ActivateHand();
}

} // namespace tavik
