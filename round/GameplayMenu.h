#pragma once

#include "round/RingTemplate.h"
#include "round/SyllabBox.h"
#include "services/RoundUsageSource.h"
#include "shell/AnswerBox.h"
#include "shell/Menu.h"
#include "shell/TutorialRound.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tavik {

class BonusesManager;
class Button;
class GamePlayBonusManager;
class GamePlayRewardsManager;
class GamePlayRingManager;
class HintAnimationHandler;
class Label;
class LetterBoxesManager;
class Panel;
class ScaleTween;
class SyllabBoxesManager;
class Widget;
struct Ring;

// The round screen "GameplayMenu": one quiz round (or clue round) from the rules screen to the
// round's end screen. It sets the round up from the current level, pattern and question, lays
// out the answer boxes and the rings, runs the gauge, takes the typed answer, judges it, writes
// the result into the progression, takes a life when the round is lost, reports the round and
// hands off to the end screen. A round takes exactly one outcome: accepted, refused, time out,
// gauge exhausted, quit, or app left.
class GameplayMenu : public Menu, public TutorialRound {
public:
    static constexpr const char* ANSWER_LABEL_CLOSED = "J'AI LA SOLUTION";
    static constexpr const char* ANSWER_LABEL_OPEN = "FERMER LE CLAVIER";
    static constexpr const char* QUIT_REASON = "Vous avez abandonné\nVous perdez une vie";
    static constexpr const char* LEFT_APP_REASON =
        "Vous ne pouvez pas sortir du jeu pendant une question\nVous perdez une vie";
    static constexpr const char* NO_QUESTION_TEXT =
        "Aucune nouvelle question n'est disponible pour ce niveau.";
    static constexpr double START_DELAY = 1;
    static constexpr double KEYBOARD_SCALE_DURATION = 0.3;
    // The largest distance from the answer that is still accepted.
    static constexpr double ACCEPTED_DISTANCE = 0.1;

    explicit GameplayMenu(std::string name = "GameplayMenu");
    ~GameplayMenu() override;

    Button* answerQuizzButton = nullptr;
    Button* answerClueButton = nullptr;
    Button* ClueModeResetButton = nullptr;
    // How far (percent of the screen's height) the layout shrinks when the keyboard opens.
    float percentShrinkForKeyboard = 40;
    Label* questionLabel = nullptr;
    // Every ring of the round in creation order, decoys included.
    static inline std::vector<GamePlayRingManager*> Rings;
    // The container of the rings; its parent is the ring area, which carries the scale tween
    // played when the keyboard opens.
    Widget* ParentRings = nullptr;
    RingTemplate ringTemplate;
    Widget* RingBackgroundWidget = nullptr;
    Button* MoreRingButton = nullptr;
    std::string proposedAnswer;
    Panel* KeyboardPanel = nullptr;
    GamePlayRewardsManager* RewardsManager = nullptr;
    // For each tapped ring of a clue round (by its record), the syllable box it filled.
    std::vector<std::pair<const Ring*, SyllabBox>> ringsSyllabBoxes;
    HintAnimationHandler* hintAnimationHandler = nullptr;
    static inline GameplayMenu* instance = nullptr;
    // Shows the bonus stock; the widget two levels above it is the bonus bar.
    Label* bonusesCount = nullptr;
    std::vector<GamePlayBonusManager*> bonuses;
    int nbRingsBonusAsked = 0;
    bool clueDisplayed = false;
    int NbHelpUsedDuringGameplay = 0;
    bool hasLeaveApp = false;
    // The keyboard is open.
    bool isOpen = false;
    float masseMaxAnneaux = 2.4f;
    int nbRingsAsked = 0;
    int displayOrderBonusIndex = 0;
    // The level and round shown in the top bar.
    Label* titleLabel = nullptr;
    // The ring area (ParentRings' parent) and the place on the grid it follows.
    Widget* ringArea = nullptr;
    Widget* ringSlot = nullptr;
    // The rows of letter boxes (quiz rounds) and of syllable boxes (clue rounds).
    LetterBoxesManager* answerLetters = nullptr;
    SyllabBoxesManager* answerSyllabs = nullptr;
    // The bonus buttons' manager of this screen.
    std::unique_ptr<BonusesManager> bonusesManager;

    void Init(const OptionalParameters& hash) override;
    using Menu::Init;
    void CloseAfterAnimation() override;

    // Bound to the screen's buttons.
    void ChangeKeyboardState();
    void AskForARing();
    void SubmitClueAnswer();
    void AskForAReset(bool force) override;
    void QuitGame();

    // The effects of the ring, clue and syllable-order bonuses; true when the bonus had an
    // effect (and is then spent).
    bool AskForARingBonus();
    bool DisplayClue();
    bool DisplayOrder();

    // The common hand-off to the end screen: the life, the parameter table, the switch and the
    // end-of-round event.
    void EndLevel(bool hasWin, int nbPoints, const std::string& reason);

    // The app goes to the background (true) or comes back (false).
    void OnApplicationPause(bool paused);

    // What the tutorial leads on this screen.
    Button* MoreRingsButton() override { return MoreRingButton; }
    Button* QuizzAnswerButton() override { return answerQuizzButton; }
    Button* ClueAnswerButton() override { return answerClueButton; }
    Button* WordResetButton() override { return ClueModeResetButton; }
    Button* FirstBonusButton() override;
    std::vector<RingSpot> RingsOnScreen() const override;
    void HoldTimer(bool held) override;

    // The round is being played: started and no outcome taken yet.
    bool IsPlaying() const { return playing && !ended; }
    // An outcome has been taken this round.
    bool HasEnded() const { return ended; }
    // A question was drawn for this round.
    bool HasQuestion() const { return hasQuestion; }

    // The typed answer's judgement (the keyboard's submit handler).
    void VirtualKeyBoardManager_OnSubmitKeyboardValue(const std::string& valueSubmitted);
    // A tapped ring of a clue round (the rings' tap handler).
    void GamePlayRingManager_OnRingTouched(Ring& ringSubmitted, const std::string& variant);

protected:
    void Start() override;
    void OnEnable() override;
    void LateUpdate(const FrameTime& time) override;
    void OnDestroy() override;

private:
    Routine WaitBeforeStartingGamePlay();
    void ResetKeyboard();
    void SetUpContent();
    void SetUpBonusBar();
    void StartQuizzQuestion();
    void StartClueQuestion();
    void ChooseClueQuestion();
    void ShowClue();
    // Marks again on the rings the syllables whose order the bonus showed in earlier plays of
    // this clue question.
    void RestoreSyllabOrder();
    // The clue question's answer syllables in answer order.
    static const std::vector<Ring>* AnswerSyllabs();
    void SetAnswerClueButtonEnabled(bool enabled);
    void SetUpRingsAndBoxes();
    void ReportRoundStart();
    void OpenKeyboard();
    // The keyboard's height: the share of the screen the rows make room for.
    void PlaceKeyboardPanel();
    void CloseKeyboard();
    // Whether the keyboard's backdrop runs on into the bar under a tall window.
    void KeyboardFillsBar(bool fills);
    void SetMoreRingButtonEnabled(bool enabled);
    void RevealRing(GamePlayRingManager& ring);
    GamePlayRingManager* FirstHiddenRing() const;
    void RefreshBonusesCount();
    void RefreshTitle();
    void ProgressionEvent(int status, int score, bool hasScore) const;
    ScaleTween* RingAreaTween() const;

    // What the end-of-round report reads of this round.
    class Usage final : public RoundUsageSource {
    public:
        explicit Usage(const GameplayMenu& round) : round(round) {}
        int BonusUsedDuringGameplay() const override;
        int NbHelpUsedDuringGameplay() const override { return round.NbHelpUsedDuringGameplay; }

    private:
        const GameplayMenu& round;
    };

    bool playing = false;
    bool ended = false;
    bool hasQuestion = false;
    Usage usage{*this};
};

} // namespace tavik
