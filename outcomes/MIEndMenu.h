#pragma once

#include "outcomes/EndScreenParts.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/ParticleEmitter.h"
#include "shell/BonusSpender.h"
#include "shell/Menu.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace tavik {

class AlphaTween;
class Button;
class ColorTween;
class GamePlayBonusManager;
class GaugeXPManager;
class Label;
class LetterBoxesManager;
class Localization;
class ProgressBar;
class Sprite;
class LocalizedLabel;
class Widget;

// The screen after every clue round, won or lost, and where the level's secret word is proposed:
// the clue words found so far in the order found, the secret word's letter boxes with the
// letters already won, the reward gauge, the next level's unlock at the second clue found, one
// next button whose way out depends on the result and the clue rounds left, and the keyboard
// that takes a proposal and judges it. Its letter bonus reveals a letter of the secret word.
class MIEndMenu : public Menu, private BonusSpender {
public:
    static constexpr const char* OPEN_GIFT = "OUVRIR LE CADEAU";
    static constexpr const char* BACK_TO_LEVELS = "RETOUR À LA LISTE DES NIVEAUX";
    static constexpr const char* NEXT_CLUE_WITH_KEY = "INDICE SUIVANT\n(-1       )";
    static constexpr const char* NEXT_CLUE = "INDICE SUIVANT";
    static constexpr const char* REPLAY = "REJOUER";
    // The tutorial's panel about the secret word, shown once the third clue round is won.
    static constexpr const char* SECRET_WORD_PANEL = "FTUEStepClueSecretWord";
    static constexpr const char* END_TUTORIAL = "FINIR LE TUTORIEL";
    static constexpr const char* SECRET_CLOSED = "J'AI TROUVÉ LE MOT SECRET";
    static constexpr const char* SECRET_OPEN = "FERMER LE CLAVIER";
    static constexpr const char* MISSING_WORD = "[sup]e[/sup] INDICE";
    static constexpr const char* NO_LIFE_CLUE =
        "Vous n'avez pas assez de vie pour jouer à cet Indice.";
    static constexpr const char* NO_KEY_CLUE =
        "Vous n'avez pas assez de clé pour jouer à cet Indice.";
    static constexpr const char* NO_LIFE_SECRET =
        "Vous n'avez pas assez de vie pour proposer un Mot Secret.";
    // A proposal this close to the secret word is taken for it.
    static constexpr double ACCEPTED_DISTANCE = 0.1;
    static constexpr double GIFT_WAIT_SECONDS = 0.3;

    // The notice of a level opened by its second clue found; `level` counts from 1.
    static std::string LevelUnlockedText(int level);

    // kit shows the screen's texts and must outlive it.
    MIEndMenu(std::string name, const Localization& kit);
    ~MIEndMenu() override;

    Widget* WinObject = nullptr;
    Widget* LooseObject = nullptr;
    Widget* currentMenu = nullptr;
    int nbPoints = 0;
    bool hasWin = false;
    // One entry per clue round of the level, in content order: its label and separator.
    std::vector<Label*> words;
    std::vector<Widget*> separators;
    int wordsDiscovered = 0;
    Widget* KeyboardPanel = nullptr;
    Widget* WinTopContainer = nullptr;
    GamePlayBonusManager* NbLetterBonusButton = nullptr;
    float percentShrinkForKeyboard = 34;
    GaugeXPManager* GaugeManager = nullptr;
    ProgressBar* cadeauProgressBar = nullptr;
    Button* ButtonSecretAnswer = nullptr;
    Button* ButtonBonusSecret = nullptr;
    Widget* BonusCount = nullptr;
    Widget* cadeauSprite = nullptr;
    bool fromLevels = false;
    Button* nextButton = nullptr;
    Widget* KeyNextButton = nullptr;
    Widget* FTUELeaveObject = nullptr;
    Label* TipsLabel = nullptr;
    ParticleEmitter* myParticleSystem = nullptr;
    bool stillInTuto = false;
    const std::array<std::string, 4> winFXName{
        "PFX_CotillonTOP_01Ronds_SHOT", "PFX_CotillonTOP_02Square_SHOT",
        "PFX_CotillonTOP_03TAVIK_SHOT", "PFX_CotillonBOTTOM_03Stars_SHOT"};
    const std::array<std::string, 2> loseFXName{"PFX_CotillonTOP_FAIL01Tavik_SHOT",
                                                "PFX_CotillonTOP_FAIL03Rain_SHOT"};
    NodeRef<ParticleEmitter> FXGo;
    bool isOpen = false;
    LetterBoxesManager* letterBoxes = nullptr;

    // The screen's own fade, which drives the switch in place to the gift screen.
    AlphaTween* screenFade = nullptr;
    AlphaTween* buttonFade = nullptr;
    ColorTween* buttonColorTween = nullptr;
    // The secret bonus button's colour tween, which the tutorial plays to make it stand out.
    ColorTween* secretBonusHighlight = nullptr;
    AlphaTween* leaveFade = nullptr;

    void Init(const OptionalParameters& hash) override;
    using Menu::Init;
    void StartAfterAnimation() override;
    void CloseAfterAnimation() override;

    // The gauge fill has finished, or there is none to wait for: the next button comes in.
    void GaugeFinishedAction();
    // Opens or closes the keyboard of the secret-word proposal.
    void ChangeKeyboardState();
    // Judges a secret-word proposal.
    void VirtualKeyBoardManager_OnSubmitKeyboardValue(const std::string& valueSubmitted);
    // The back control: acts once the next button is in, or at once from the level list.
    void GoBackToLevelListFromNormalButton();
    // To the rules screen of a clue round, paying its key when it is not open yet.
    void GoToNextLevel(const ParameterTable& hash);
    void ConfirmUseKey(const ParameterTable& hash);
    void UseKey(const ParameterTable& hash);
    void GoToChoseLevel(const ParameterTable& hash);
    void ShowCadeauMenu(const ParameterTable& hash);
    void GoToShowCadeauMenu(const ParameterTable& hash);
    void WatchAdAndCloseAlert(int type, const OptionalParameters& hash);
    // A rewarded video was watched to its end: grants its life or key.
    void AdsManager_OnAdWatched(int type, const OptionalParameters& hash);
    void BackToScreen();
    void EndTuto();

    const std::string& NextButtonLabel() const;
    // The table handed to the gift screen by the last "OUVRIR LE CADEAU" tap.
    const ParameterTable& LastGiftTable() const { return lastGiftTable; }

private:
    // The letter bonus: one more letter of the secret word, spent when one was left to show.
    void UseBonus(int id, GamePlayBonusManager& button) override;

    // The secret word's tutorial panel, once the step has moved on for this visit.
    void ShowSecretWordPanel();
    bool tutorialStepTaken = false;
    static constexpr float GAUGE_Y = -470;
    // The secret word's boxes: pitch at most, row width at most, and height per width.
    static constexpr float BOX_PITCH = 92;
    static constexpr float BOX_ROW_WIDTH = 980;
    static constexpr float BOX_RATIO = 1.3f;
    // One slot per clue of the secret word, as many as a level has clue rounds at most.
    static constexpr int WORD_SLOTS = 10;

    void BuildWinPanel();
    void BuildLoosePanel();
    void BuildSecretWord();
    void BuildButtons();
    void BuildKeyboard();

    void ResetKeyboard();
    void Initialize();
    void SetWordList();
    void LayOutWordList(std::size_t count);
    void ShowSecretWord();
    // The "? ? ?" stands where the boxes go until one of them shows.
    void UpdateSecretHint();
    void SetSecretButtonState();
    void InitParticleSystem();
    // Shows the clue round's reward, granted as it is read.
    void InitializePrize();
    void UnlockNextLevel();
    void InitializeButton();
    void ShowKeyboard();
    void HideKeyboard();
    void SetNextLabel(const std::string& text, bool keyShown);
    void BindNext(std::function<void()> action);
    void StopListeningToVideos();
    void GoBackToLevelList();
    void ReportSecret(int status, bool hasScore) const;
    Routine WaitBeforeGoTo(double timeToWait, std::function<void()> action);
    void GoAfterWait(double timeToWait, std::function<void()> action);
    Widget* GiftFlashTarget() const;

    const Localization& kit;
    LocalizedLabel* winTitle = nullptr;
    LocalizedLabel* looseTitle = nullptr;
    LocalizedLabel* looseAnswer = nullptr;
    Widget* looseTopContainer = nullptr;
    Widget* oups = nullptr;
    Widget* prizeRow = nullptr;
    Sprite* prizeSprite = nullptr;
    Label* prizeCount = nullptr;
    Widget* secretArea = nullptr;
    Label* levelTitle = nullptr;
    Label* secretHint = nullptr;
    Label* nextLabel = nullptr;
    Label* secretLabel = nullptr;
    Widget* buttonPanel = nullptr;
    Widget* gaugeCard = nullptr;
    Sprite* giftIcon = nullptr;
    endscreen::StateLabels gameStateLabels;
    ParameterTable lastGiftTable;
};

} // namespace tavik
