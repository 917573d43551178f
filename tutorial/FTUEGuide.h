#pragma once

#include "platform/engine/Node.h"
#include "shell/TutorialGuide.h"

namespace tavik {

class FTUEManager;

// The tutorial as the screens below it see it: each moment a screen tells is turned into the
// phase of the step that follows it, at the steps that follow it, and nothing once the tutorial
// is over.
class FTUEGuide final : public TutorialGuide {
public:
    // Step 0 asks for its second phase this long after a ring was asked before its script is
    // selected.
    static constexpr double PHASE2_DELAY = 0.5;

    explicit FTUEGuide(FTUEManager& manager) : manager(manager) {}

    bool IsRunning() const override;
    int CurrentStepIndex() const override;
    int StepCount() const override;

    void StartSteps() override;
    void GoToStartStep() override;
    void NextStepIndex() override;
    void GoToNextStep() override;
    void RestartQuizz1() override;
    void DisplayCurrentOverlay() override;
    void SetOverlayParams(const OptionalParameters& hash) override;
    void ShowOverlay(const std::string& panelName) override;

    void RoundStarted() override;
    void ClueQuestionSetUp() override;
    void RingAsked(int nbRingsAsked, int ringHelp) override;
    void KeyboardOpened() override;
    void ClueShown() override;
    void LetterRevealed() override;
    void WordResetAsked(bool force) override;
    void WordReset() override;
    bool RingTapCounts(const Widget& ring) const override;
    void GoToNextRing() override;
    void EnableButtonsIfNot() override;

    void PointHandAt(Widget& button) override;
    void HideHand() override;

    void PreEndTutorial() override;
    void SecretWordOffered(Widget& bonusSecretButton) override;
    void ShowFinishedAlert() override;
    void EndTutorial() override;

private:
    // The tutorial is not over and is at that step.
    bool AtStep(int step) const;
    int FirstClueStep() const;
    Routine GoToPhase2Later();

    FTUEManager& manager;
};

} // namespace tavik
