/*
 * Passes the game's events to the tutorial step they concern. The manager keeps the step index,
 * and handlers such as KeyboardOpened and ClueShown test it through AtStep, so they do nothing at
 * another step or once the tutorial has ended. Quiz steps are matched by the fixed indices 0, 2
 * and 4, clue steps by their distance from FirstClueStep, so a change in the order of steps must
 * be carried over here. Plain forwards such as GoToNextStep test nothing and leave the timing to
 * their caller.
 */
#include "tutorial/FTUEGuide.h"

#include "platform/Log.h"
#include "platform/engine/Button.h"
#include "progression/PlayerManager.h"
#include "shell/MenuNames.h"
#include "tutorial/FTUEClue1.h"
#include "tutorial/FTUEClue2.h"
#include "tutorial/FTUEClue4.h"
#include "tutorial/FTUEHand.h"
#include "tutorial/FTUEManager.h"
#include "tutorial/FTUEOverlayMenu.h"
#include "tutorial/FTUEQuizz1.h"
#include "tutorial/FTUEQuizz3.h"
#include "tutorial/FTUEQuizz5.h"
#include "tutorial/FTUESecret.h"

namespace tavik {

bool FTUEGuide::IsRunning() const {
    return FTUEManager::Running();
}

int FTUEGuide::CurrentStepIndex() const {
    return manager.CurrentStepIndex();
}

int FTUEGuide::StepCount() const {
    return static_cast<int>(manager.steps.size());
}

// The ended test comes first because the index alone does not tell whether the tutorial is over.
bool FTUEGuide::AtStep(int step) const {
    return !PlayerManager::HasEndedTuto() && manager.CurrentStepIndex() == step;
}

int FTUEGuide::FirstClueStep() const {
    return manager.StepIndex().FirstClueStep();
}

void FTUEGuide::StartSteps() {
    manager.StartSteps();
}

void FTUEGuide::GoToStartStep() {
    manager.GoToStartStep();
}

void FTUEGuide::NextStepIndex() {
    manager.NextStepIndex();
}

void FTUEGuide::GoToNextStep() {
    manager.GoToNextStep();
}

void FTUEGuide::RestartQuizz1() {
    manager.Quizz1().RestartQuizz1();
}

void FTUEGuide::DisplayCurrentOverlay() {
    manager.Overlay().DisplayCurrentOverlay();
}

void FTUEGuide::SetOverlayParams(const OptionalParameters& hash) {
    manager.Overlay().SetFTUEParams(hash);
}

// The name goes in as a parameter before the display call, which takes no panel of its own.
void FTUEGuide::ShowOverlay(const std::string& panelName) {
    ParameterTable table;
    table[params::OVERLAY_NAME] = panelName;
    manager.Overlay().SetFTUEParams(table);
    manager.Overlay().DisplayCurrentOverlay();
}

void FTUEGuide::RoundStarted() {
    if (PlayerManager::HasEndedTuto()) {
        return;
    }
    if (manager.CurrentStepIndex() < 1) {
        manager.StartSteps();
    }
    // Read again here, since StartSteps may have moved the index tested above.
    const int step = manager.CurrentStepIndex();
    Log::Info("Current Step Index:" + std::to_string(step));
    const int clue = FirstClueStep();
    if (step == 2) {
        Log::Info("Going to phase 6 of quizz 3");
        manager.Quizz3().GoToPhase6();
    } else if (step == 4) {
        manager.Quizz5().GoToPhase12();
    } else if (step == clue) {
        // The first clue step begins with its round, through the general StartStep, and is skipped
        // while no step is current. The other branches call a phase of a named step instead.
        if (manager.CurrentStep != nullptr) {
            manager.CurrentStep->StartStep();
        }
    } else if (step == clue + 3) {
        // The fourth clue round: were the first clue step 5, this would match step 8.
        manager.Clue4().GoToPhase10();
    }
}

void FTUEGuide::ClueQuestionSetUp() {
    if (AtStep(FirstClueStep() + 1)) {
        manager.Clue2().GoToPhase4();
    }
}

// Only the first quiz step reacts. With a ringHelp of 3, a count of 0 opens phase 2, 1 and 2
// change nothing, and 3 or more stops phase 3. A count of 0 takes the first branch even if
// ringHelp is 0.
void FTUEGuide::RingAsked(int nbRingsAsked, int ringHelp) {
    if (!AtStep(0)) {
        return;
    }
    if (nbRingsAsked == 0) {
        if (manager.CurrentStep != nullptr) {
            manager.Quizz1().GoToPhase2();
        } else if (manager.ActiveInHierarchy()) {
            // The round can ask for rings before a step is current; phase 2 then waits for
            // PHASE2_DELAY. The routine belongs to the manager, so it is started only while the
            // manager is active.
            manager.StartRoutine(GoToPhase2Later());
        }
    } else if (nbRingsAsked >= ringHelp) {
        manager.Quizz1().StopPhase3();
    }
}

Routine FTUEGuide::GoToPhase2Later() {
    co_await wait(PHASE2_DELAY);
    manager.Quizz1().GoToPhase2();
}

void FTUEGuide::KeyboardOpened() {
    if (AtStep(0)) {
        manager.Quizz1().StopPhase3();
    }
}

void FTUEGuide::ClueShown() {
    if (AtStep(2)) {
        manager.Quizz3().EndPhase6();
    }
}

void FTUEGuide::LetterRevealed() {
    if (AtStep(4)) {
        manager.Quizz5().EndPhase12();
    }
}

void FTUEGuide::WordResetAsked(bool force) {
    // A forced reset does not come from the player's request, so it must not use up the panel that
    // GoToPhase5 shows once.
    if (!force && AtStep(FirstClueStep() + 1)) {
        manager.Clue2().GoToPhase5();
    }
}

void FTUEGuide::WordReset() {
    if (AtStep(FirstClueStep())) {
        manager.Clue1().ResetWord();
    } else if (AtStep(FirstClueStep() + 1)) {
        manager.Clue2().ResetWord();
    }
}

// Outside the first clue step a tap counts whatever the ring, which leaves ordinary rounds
// unaffected; Clue1 is consulted only during its own step.
bool FTUEGuide::RingTapCounts(const Widget& ring) const {
    return !AtStep(FirstClueStep()) || manager.Clue1().PointsAt(ring);
}

void FTUEGuide::GoToNextRing() {
    if (AtStep(FirstClueStep())) {
        manager.Clue1().GoToNextRing();
    } else if (AtStep(FirstClueStep() + 1)) {
        manager.Clue2().GoToNextRing();
    }
}

void FTUEGuide::EnableButtonsIfNot() {
    if (AtStep(FirstClueStep())) {
        manager.Clue1().EnableButtonsIfNot();
    } else if (AtStep(FirstClueStep() + 1)) {
        manager.Clue2().EnableButtonsIfNot();
    }
}

void FTUEGuide::PreEndTutorial() {
    manager.PreEndTutorial();
}

// End screens may call this outside the tutorial, where it does nothing. The hand is given its
// target before it is activated, so it does not appear at an earlier button.
void FTUEGuide::PointHandAt(Widget& button) {
    if (!FTUEManager::Running()) {
        return;
    }
    FTUEHand& hand = manager.EndScreenHand();
    hand.Follow(&button);
    hand.ActivateHand();
}

// Not tied to a running tutorial, so a hand still showing can be removed after the end.
void FTUEGuide::HideHand() {
    manager.EndScreenHand().DisableHand();
}

void FTUEGuide::SecretWordOffered(Widget& bonusSecretButton) {
    // Offered at the last clue round's end, where the tutorial still counts that round's step.
    if (FTUEManager::Running() &&
        manager.CurrentStepIndex() >= manager.StepIndex().LastClueStep()) {
        // Stored before phase 15 begins; it becomes null if the widget is not a Button.
        manager.Secret().BonusSecretButton = dynamic_cast<Button*>(&bonusSecretButton);
        manager.Secret().GoToPhase15();
    }
}

void FTUEGuide::ShowFinishedAlert() {
    manager.ShowFinishedAlert();
}

void FTUEGuide::EndTutorial() {
    manager.EndTutorial();
}

} // namespace tavik
