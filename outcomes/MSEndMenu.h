#pragma once

#include "outcomes/EndScreenParts.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/ParticleEmitter.h"
#include "shell/Menu.h"

#include <array>
#include <functional>
#include <string>

namespace tavik {

class AlphaTween;
class Button;
class ColorTween;
class GaugeXPManager;
class Label;
class Localization;
class ProgressBar;
class Sprite;
class LocalizedLabel;
class Widget;

// The result of a secret-word proposal. Found: the level is done, the word scores fewer points
// the more clue rounds it needed, its reward is shown and granted, the gauge fills and the next
// button leads to the gift or back to the main menu. Refused: the loss panel, whose button goes
// back to the clue end screen to try again.
class MSEndMenu : public Menu {
public:
    static constexpr const char* OPEN_GIFT = "OUVRIR LE CADEAU";
    static constexpr const char* END_TUTORIAL = "FINIR LE TUTORIAL";
    static constexpr const char* BACK_TO_MENU = "RETOUR AU MENU";
    static constexpr const char* TRY_AGAIN = "RÉESSAYER";
    static constexpr const char* WIN_EFFECT = "PFX_BackgroundStar_SHOT00";

    // kit shows the screen's texts and must outlive it.
    MSEndMenu(std::string name, const Localization& kit);
    ~MSEndMenu() override;

    Widget* WinObject = nullptr;
    Widget* LooseObject = nullptr;
    Label* prizeCount = nullptr;
    Sprite* prizeSprite = nullptr;
    Button* buttonNext = nullptr;
    Widget* currentMenu = nullptr;
    int nbPoints = 0;
    bool hasWin = false;
    ProgressBar* cadeauProgressBar = nullptr;
    GaugeXPManager* GaugeManager = nullptr;
    Widget* cadeauSprite = nullptr;
    bool stillInTuto = false;
    const std::array<std::string, 2> loseFXName{"PFX_CotillonTOP_FAIL01Tavik_SHOT",
                                                "PFX_CotillonTOP_FAIL03Rain_SHOT"};
    NodeRef<ParticleEmitter> FXGo;

    AlphaTween* buttonFade = nullptr;
    ColorTween* buttonColorTween = nullptr;
    // The screen's own fade, which drives the switch in place to the gift screen.
    AlphaTween* screenFade = nullptr;

    // The secret word's points: P + P × R × N / −100 rounded half to even, P the level's
    // secretPoints, R the quizzRingPercent of its secret penalty, N its clue rounds done.
    static int SecretScore(int secretPoints, int quizzRingPercent, int cluesDone);

    void Init(const OptionalParameters& hash) override;
    using Menu::Init;
    void StartAfterAnimation() override;
    void CloseAfterAnimation() override;

    void GaugeFinishedAction();
    void GoBackToLevelList();
    void GoToEndMenu(const ParameterTable& hash);
    void GoToChoseLevel(const ParameterTable& hash);
    void GoToShowCadeauMenu(const ParameterTable& hash);
    void ShowCadeauMenu(const ParameterTable& hash) { GoToShowCadeauMenu(hash); }
    void EndTuto();

    const std::string& NextButtonLabel() const;
    // The table handed to the gift screen by the last "OUVRIR LE CADEAU" tap.
    const ParameterTable& LastGiftTable() const { return lastGiftTable; }

private:
    static constexpr float GAUGE_Y = -400;

    void BuildWinPanel();
    void BuildLoosePanel();
    void BuildButtons();
    void Initialize();
    void InitializePrize(std::string bonusName);
    void InitializeNextButton();
    int LevelScore() const;
    Routine WaitBeforeGoTo(double timeToWait, std::function<void()> action);
    void GoAfterWait(std::function<void()> action);
    Widget* GiftFlashTarget() const;

    const Localization& kit;
    LocalizedLabel* winTitle = nullptr;
    LocalizedLabel* prizeSentence = nullptr;
    LocalizedLabel* looseTitle = nullptr;
    Label* wordLabel = nullptr;
    Label* scoreLabel = nullptr;
    Widget* winTopContainer = nullptr;
    Widget* looseTopContainer = nullptr;
    Widget* oups = nullptr;
    Button* buttonReplay = nullptr;
    Label* nextLabel = nullptr;
    Sprite* giftIcon = nullptr;
    endscreen::StateLabels gameStateLabels;
    ParameterTable lastGiftTable;
};

} // namespace tavik
