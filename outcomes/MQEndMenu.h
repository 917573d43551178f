#pragma once

#include "platform/engine/NodeRef.h"
#include "platform/engine/ParticleEmitter.h"
#include "shell/Menu.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// The screen after every quiz round: the answer and its tips with the prize won, or the reason
// of the loss; the reward gauge filled with the round's points; and one next button whose label
// and way out depend on the result, the tutorial and whether the gauge crossed a level.
class MQEndMenu : public Menu {
public:
    static constexpr const char* OPEN_GIFT = "OUVRIR LE CADEAU";
    static constexpr const char* BACK_TO_LEVELS = "RETOUR À LA LISTE DES NIVEAUX";
    static constexpr const char* NEXT_WORD = "MOT SUIVANT";
    static constexpr const char* RESTART = "RECOMMENCER";
    static constexpr const char* GO_TO_CLUES = "PASSER AUX INDICES";
    static constexpr const char* ENOUGH_KEYS_NOTICE =
        "Bravo ! Vous avez gagné assez de clés et trouvé assez de Mots pour partir à la chasse "
        "aux Mots Indice !";
    static constexpr const char* NO_LIFE_NEXT_QUIZZ =
        "Vous n'avez pas assez de vie pour jouer au prochain Quizz.";
    static constexpr const char* NOTICE_KEY = "PopupEndQuizzDone";
    // The notice about the clue rounds shows once the player holds this many keys.
    static constexpr int KEYS_FOR_CLUES = 4;
    static constexpr double BUTTON_FADE_SECONDS = 0.35;
    static constexpr double SCREEN_FADE_SECONDS = 0.5;

    // kit shows the screen's texts and must outlive it.
    MQEndMenu(std::string name, const Localization& kit);
    ~MQEndMenu() override;

    Widget* WinObject = nullptr;
    Widget* LooseObject = nullptr;
    Label* prizeCount = nullptr;
    Sprite* prizeSprite = nullptr;
    Button* buttonNext = nullptr;
    Label* tipsLabel = nullptr;
    Label* answerLabel = nullptr;
    AlphaTween* winLabelTweenAlpha = nullptr;
    AlphaTween* tipsLabelTweenAlpha = nullptr;
    AlphaTween* answerLabelTweenAlpha = nullptr;
    Widget* currentMenu = nullptr;
    int nbPoints = 0;
    bool hasWin = false;
    GaugeXPManager* GaugeManager = nullptr;
    ProgressBar* cadeauProgressBar = nullptr;
    Button* ButtonEndFTUE = nullptr;
    std::string currentBonusName;
    const std::array<std::string, 5> winFXName{
        "PFX_CotillonTOP_01Ronds_SHOT", "PFX_CotillonTOP_02Square_SHOT",
        "PFX_CotillonTOP_03TAVIK_SHOT", "PFX_CotillonBOTTOM_01Keys_SHOT",
        "PFX_CotillonBOTTOM_03Stars_SHOT"};
    const std::array<std::string, 2> loseFXName{"PFX_CotillonTOP_FAIL01Tavik_SHOT",
                                                "PFX_CotillonTOP_FAIL03Rain_SHOT"};
    NodeRef<ParticleEmitter> FXGo;

    // The screen's own fade, which drives the switch in place to the gift screen.
    AlphaTween* screenFade = nullptr;
    // The next button's fade (on its panel) and colour tween.
    AlphaTween* buttonFade = nullptr;
    ColorTween* buttonColorTween = nullptr;
    AlphaTween* endFtueFade = nullptr;

    void Init(const OptionalParameters& hash) override;
    using Menu::Init;
    void StartAfterAnimation() override;
    void CloseAfterAnimation() override;

    // The gauge fill has finished (wins only).
    void GaugeFinishedAction();
    // The back control; acts only once the tutorial is over.
    void GoBackToLevelList();
    void ShowCadeauMenu(const ParameterTable& hash) { GoToShowCadeauMenu(hash); }
    void GoToShowCadeauMenu(const ParameterTable& hash);
    void GoToChoseLevel(const ParameterTable& hash);
    void GoToNextLevel(const ParameterTable& hash);
    void WatchAdAndCloseAlert(int type, const ParameterTable& hash);
    // A rewarded video was watched to its end: grants its life or key.
    void AdsManager_OnAdWatched(int type, const OptionalParameters& hash);
    void BackToScreen();

    // The table handed to the gift screen by the last "OUVRIR LE CADEAU" tap.
    const ParameterTable& LastGiftTable() const { return lastGiftTable; }
    // The label the next button shows.
    const std::string& NextButtonLabel() const;

private:
    void BuildBackground();
    void BuildResourceBar();
    void BuildWinPanel();
    void BuildLoosePanel();
    void BuildGauge();
    void BuildButtons();
    LocalizedLabel& AddTranslated(Node& parent, const std::string& name, std::string_view term,
                                  float fontSize, Color color, Vec2 size, Vec2 position, int depth);

    void InitializePrize(std::string bonusName);
    void InitializeNextButton();
    // After the tutorial, on a won last quiz: tells once that the clue rounds can start. A loss
    // neither tells nor spends it, so the congratulation never sits over the loss panel.
    void EndQuizzNoticeCheck(bool last);
    // Plays the next button's appearance on a loss (a win's gauge callback does it).
    void ShowNextButton();
    // The next button acts once: handler then every handler removed.
    void BindNext(std::function<void()> action);
    void BindNextOnly(std::function<void()> action);
    void NoVideoAvailable(const ParameterTable& hash);
    void StopListeningToVideos();
    Routine WaitBeforeGoTo(double timeToWait, std::function<void()> action);
    void GoAfterWait(std::function<void()> action);
    Widget* GiftFlashTarget() const;
    static void RefreshResources();

    const Localization& kit;
    LocalizedLabel* winTitle = nullptr;
    LocalizedLabel* prizeSentence = nullptr;
    LocalizedLabel* looseTitle = nullptr;
    LocalizedLabel* looseAnswer = nullptr;
    Panel* winTopContainer = nullptr;
    Widget* looseTopContainer = nullptr;
    Widget* oups = nullptr;
    Sprite* giftIcon = nullptr;
    Label* nextLabel = nullptr;
    // Labels showing the player's state, with their terms.
    std::vector<std::pair<LocalizedLabel*, std::string_view>> gameStateLabels;
    ParameterTable lastGiftTable;
    // The tutorial's step has moved on for this visit: a gauge fill that ends before that (one
    // with nothing to add) shows no step's panel.
    bool tutorialStepTaken = false;
};

} // namespace tavik
