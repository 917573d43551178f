/*
 * Takes the tutorial's place in screen tests: it is installed as the guide, appends each
 * notification to calls as text, and answers queries about steps and rings from its public fields.
 * A test sets step, stepCount and pointedRings, runs a screen, then checks calls or Count.
 * Recorded calls change none of the three fields set by the test.
 */
#pragma once

#include "platform/engine/Widget.h"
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
    // Leaves no guide installed instead of putting an earlier one back, so the lifetimes of two
    // guides must not overlap.
    ~RecordingTutorialGuide() override { Install(nullptr); }

    // NextStepIndex and GoToNextStep do not advance it; a test that needs another step sets it.
    int step = 0;
    int stepCount = 0;
    std::vector<std::string> calls;
    // The rings the hand points at: only their taps count.
    std::vector<const Widget*> pointedRings;

    // Matches the whole entry, so a call recorded with arguments must be given with them:
    // "RingAsked 3 1", not "RingAsked".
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
    // The table is dropped: calls shows that it was sent, not what it held.
    void SetOverlayParams(const OptionalParameters& /*hash*/) override {
        calls.push_back("SetOverlayParams");
    }
    void ShowOverlay(const std::string& panelName) override {
        calls.push_back("ShowOverlay " + panelName);
    }
    void RoundStarted() override { calls.push_back("RoundStarted"); }
    void ClueQuestionSetUp() override { calls.push_back("ClueQuestionSetUp"); }
    void RingAsked(int nbRingsAsked, int ringHelp) override {
        calls.push_back("RingAsked " + std::to_string(nbRingsAsked) + " " +
                        std::to_string(ringHelp));
    }
    void KeyboardOpened() override { calls.push_back("KeyboardOpened"); }
    void ClueShown() override { calls.push_back("ClueShown"); }
    void WordResetAsked(bool force) override {
        calls.push_back(force ? "WordResetAsked forced" : "WordResetAsked");
    }
    void WordReset() override { calls.push_back("WordReset"); }
    // Compares addresses, so another ring of the same name does not count, and with an empty list
    // no tap does. Being a query, it is not recorded.
    bool RingTapCounts(const Widget& ring) const override {
        return std::find(pointedRings.begin(), pointedRings.end(), &ring) != pointedRings.end();
    }
    void PointHandAt(Widget& button) override { calls.push_back("PointHandAt " + button.Name()); }
    void HideHand() override { calls.push_back("HideHand"); }
    void SecretWordOffered(Widget& /*bonusSecretButton*/) override {
        calls.push_back("SecretWordOffered");
    }
    void ShowFinishedAlert() override { calls.push_back("ShowFinishedAlert"); }
};

} // namespace tavik
