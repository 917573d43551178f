/*
 * Opens and closes the part of a quiz round that teaches a bonus. BeginBonusPhase blocks the
 * answer button and starts ShowBonus; EndBonusPhase undoes both and needs the same routine handle.
 */
#include "tutorial/FTUEBonusStep.h"

#include "platform/engine/Button.h"
#include "shell/TutorialRound.h"
#include "tutorial/FTUEHand.h"
#include "tutorial/FTUEOverlayMenu.h"

namespace tavik {

// The panel name and the hand are kept as pointers, so both must outlive the step.
FTUEBonusStep::FTUEBonusStep(std::string name, FTUEStepContext& context, const char* panel,
                             FTUEHand& bonusHand)
    : FTUEStep(std::move(name), context), FTUEHandBonusTweenPos(&bonusHand), panelName(panel) {}

void FTUEBonusStep::BeginBonusPhase(RoutineHandle& routine) {
    if (ctx.round != nullptr) {
        DisableButton(ctx.round->QuizzAnswerButton(), true);
    }
    // Stopped before the handle is reused, so a repeated call does not leave two routines running.
    routine.Stop();
    routine = StartRoutine(ShowBonus());
}

void FTUEBonusStep::EndBonusPhase(RoutineHandle& routine) {
    if (ctx.round != nullptr) {
        EnableButton(ctx.round->QuizzAnswerButton(), true);
    }
    if (ctx.overlay != nullptr) {
        ctx.overlay->HideCurrentOverlay();
    }
    // Stopping the routine first keeps ShowBonus from raising the hand after it is disabled.
    routine.Stop();
    FTUEHandBonusTweenPos->DisableHand();
}

Routine FTUEBonusStep::ShowBonus() {
    DisplayPanel(panelName);
    PlayNeutralMood();
    if (ctx.round != nullptr) {
        FTUEHandBonusTweenPos->Follow(ctx.round->FirstBonusButton());
    }
    FTUEHandBonusTweenPos->ActivateHand();
    co_await next_frame();
}

} // namespace tavik
