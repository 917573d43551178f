#pragma once

#include "platform/engine/NodeRef.h"
#include "shell/Menu.h"
#include "tutorial/FTUEOverlayStep.h"

#include <functional>
#include <string>
#include <vector>

namespace tavik {

class Button;
class FTUEHand;
class ParticleEmitter;
class TutorialRound;

// The tutorial layer "FTUEOverlayMenu", carried over the round screen and the end screens: the
// explanation panels (one shown at a time), the hands that point at buttons, and the control that
// asks whether to leave the tutorial. It takes taps only where a panel or that control stands.
class FTUEOverlayMenu : public Menu {
public:
    // The panel names, in the order of OverlaySteps.
    static constexpr const char* GAMEPLAY_SCORE_BAR = "FTUEStepGamePlayScoreBar";
    static constexpr const char* GLOBAL_SCORE_BAR = "FTUEStepGlobalScoreBar";
    static constexpr const char* KEY = "FTUEStepKey";
    static constexpr const char* CLUE_SECRET_WORD = "FTUEStepClueSecretWord";
    static constexpr const char* CLUE_GAMEPLAY_TIMER = "FTUEStepClueGamePlayTimer";
    static constexpr const char* CLUE_BONUS = "FTUEStepClueBonus";
    static constexpr const char* LETTER_BONUS = "FTUEStepLetterBonus";
    static constexpr const char* RESET_CLUE_GAMEPLAY_SCORE_BAR =
        "FTUEStepResetClueGamePlayScoreBar";
    static constexpr const char* SHINY_EFFECT = "PFX_Lucioles_wall_SHOT01";

    static inline FTUEOverlayMenu* instance = nullptr;

    explicit FTUEOverlayMenu(std::string name = "FTUEOverlayMenu");
    ~FTUEOverlayMenu() override;

    std::vector<FTUEOverlayStep> OverlaySteps;
    FTUEOverlayStep* CurrentOverlayStep = nullptr;
    // The position of CurrentOverlayStep in OverlaySteps.
    int lastStep = -1;
    NodeRef<ParticleEmitter> FXShiny;
    // The round's timer, held while the timer panel is up.
    TutorialRound* round = nullptr;

    // Takes the panel named by the table's "OverlayName"; an unknown name keeps the current one.
    void SetFTUEParams(const OptionalParameters& hash);
    // Shows the current panel: as a popup with sparkles, or fading in.
    void DisplayCurrentOverlay();
    // Fades the current panel out (and lets the held timer go).
    void HideCurrentOverlay();
    // The current panel is showing.
    bool IsDisplayed() const;

    // What the panels' buttons do, per panel name; hiding the panel always comes first.
    void SetPanelAction(const std::string& panelName, std::function<void()> action);
    // What the leave control does.
    void SetLeaveAction(std::function<void()> action) { leaveAction = std::move(action); }
    Button* LeaveButton() const { return leaveButton; }
    // Whether the tutorial still runs: the leave control shows only then.
    void SetRunning(std::function<bool()> predicate) { running = std::move(predicate); }

    // The panel's object by name, or nullptr.
    Widget* PanelNamed(const std::string& panelName) const;
    // A hand of the layer, drawn over the screen below, for the scripts to point with.
    FTUEHand& AddHand(const std::string& handName);

protected:
    void Start() override;
    void OnEnable() override;
    void LateUpdate(const FrameTime& time) override;

private:
    void Build();
    void OnPanelButton(const std::string& panelName);
    Routine StartFXShiny();
    Routine DeactivateAfterFade(FTUEOverlayStep step);
    void PlaceLeaveButton();
    void PlaceMoodPicture();

    static bool IsPopup(int position);

    Button* leaveButton = nullptr;
    std::function<void()> leaveAction;
    std::function<bool()> running;
    std::vector<std::pair<std::string, std::function<void()>>> panelActions;
};

} // namespace tavik
