#pragma once

#include "services/ParameterTable.h"

#include <string>

namespace tavik {

class Widget;

// How the screens below the tutorial consult it: the round, level and end screens (and the gift
// screens) call these at the moments the tutorial follows, and the tutorial implements them
// above. The base says no tutorial runs: every query answers "none" and every call does nothing,
// so a screen takes its normal path. The screens still check the tutorial flag themselves.
class TutorialGuide {
public:
    // What the shiny alert says when the tutorial's last screen is left.
    static constexpr const char* FINISHED_TEXT = "Félicitations ! Vous avez terminé le tutoriel.";

    TutorialGuide() = default;
    virtual ~TutorialGuide() = default;
    TutorialGuide(const TutorialGuide&) = delete;
    TutorialGuide& operator=(const TutorialGuide&) = delete;

    // The guide the screens consult: the one installed, else one that says no tutorial runs.
    static TutorialGuide& Current();
    // Makes guide the one consulted (nullptr: no tutorial again). The assembly installs it and
    // uninstalls it before the guide dies.
    static void Install(TutorialGuide* guide);

    // A tutorial is assembled and plays its steps; false sends every screen its normal way.
    virtual bool IsRunning() const { return false; }
    // The step the tutorial is at (0 when it keeps no record).
    virtual int CurrentStepIndex() const { return 0; }
    // How many steps the tutorial has, the secret word's last (0 without a tutorial).
    virtual int StepCount() const { return 0; }

    // Step progression, asked by the round screen (start of a round) and the end screens.
    virtual void StartSteps() {}
    virtual void GoToStartStep() {}
    // Moves the current step one on without leaving the screen shown.
    virtual void NextStepIndex() {}
    // Leaves the screen shown for the current step's round.
    virtual void GoToNextStep() {}
    // Plays the first quiz round of the tutorial again.
    virtual void RestartQuizz1() {}
    // Shows the explanation panel the overlay was last given.
    virtual void DisplayCurrentOverlay() {}
    // The clue round before the secret word is won: the tutorial's end is near.
    virtual void PreEndTutorial() {}
    // The player closed the tutorial's closing alert: the standard content takes over.
    virtual void EndTutorial() {}

    // A ring was tapped at a step that guides the taps: points the hand at the next ring and
    // enables the step's buttons.
    virtual void GoToNextRing() {}
    virtual void EnableButtonsIfNot() {}
    // The letter bonus revealed a letter at the step that teaches it.
    virtual void LetterRevealed() {}

    // Hands the tutorial layer its table: the panel named by "OverlayName" becomes current.
    virtual void SetOverlayParams(const OptionalParameters& /*hash*/) {}
    // Makes that panel current and shows it.
    virtual void ShowOverlay(const std::string& /*panelName*/) {}

    // The round screen's moments: the round starts (its rings laid, before play), a clue
    // question is being set up, a ring is asked (with the rings asked so far and the pattern's
    // ring help), the keyboard opens, the clue bonus shows its clue.
    virtual void RoundStarted() {}
    virtual void ClueQuestionSetUp() {}
    virtual void RingAsked(int /*nbRingsAsked*/, int /*ringHelp*/) {}
    virtual void KeyboardOpened() {}
    virtual void ClueShown() {}
    // A word reset is asked (forced ones come from the tutorial itself), and, unless forced, has
    // emptied the boxes and taken its penalty.
    virtual void WordResetAsked(bool /*force*/) {}
    virtual void WordReset() {}
    // Whether a tap on that ring counts: at the step that leads the taps, only the ring the hand
    // points at.
    virtual bool RingTapCounts(const Widget& /*ring*/) const { return true; }

    // The end screen shown points the tutorial's hand at the button the step leads through,
    // and puts the hand away once that button is tapped.
    virtual void PointHandAt(Widget& /*button*/) {}
    virtual void HideHand() {}
    // The secret word is offered (from the tutorial's last clue round on): its bonus button, which
    // carries a colour tween for it, is made to stand out on the screen that offers it.
    virtual void SecretWordOffered(Widget& /*bonusSecretButton*/) {}
    // The shiny alert that tells the tutorial is over; its "OK" ends it.
    virtual void ShowFinishedAlert() {}
};

} // namespace tavik
