#pragma once

#include "shell/TutorialGuide.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tavik {

// A running tutorial held at `step` that records, in order, the calls the screens make to it.
// Installed while it lives.
class RecordingTutorialGuide : public TutorialGuide {
public:
    RecordingTutorialGuide() { Install(this); }
    ~RecordingTutorialGuide() override { Install(nullptr); }

    int step = 0;
    int stepCount = 0;
    std::vector<std::string> calls;

    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    bool IsRunning() const override { return true; }
    int CurrentStepIndex() const override { return step; }
    int StepCount() const override { return stepCount; }
    void StartSteps() override { calls.push_back("StartSteps"); }
    void GoToStartStep() override { calls.push_back("GoToStartStep"); }
    void NextStepIndex() override { calls.push_back("NextStepIndex"); }
    void GoToNextStep() override { calls.push_back("GoToNextStep"); }
    void RestartQuizz1() override { calls.push_back("RestartQuizz1"); }
    void DisplayCurrentOverlay() override { calls.push_back("DisplayCurrentOverlay"); }
    void PreEndTutorial() override { calls.push_back("PreEndTutorial"); }
    void EndTutorial() override { calls.push_back("EndTutorial"); }
    void GoToNextRing() override { calls.push_back("GoToNextRing"); }
    void EnableButtonsIfNot() override { calls.push_back("EnableButtonsIfNot"); }
    void LetterRevealed() override { calls.push_back("LetterRevealed"); }
};

} // namespace tavik
