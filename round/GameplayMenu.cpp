/*
 * Prepares the round screen and brings a round to the point where it can be played. Init clears
 * what the previous round left, both in this object and in the shared state it uses (the static
 * Rings list, LevelsLoader's current question, the bonus counter), then starts the routine
 * WaitBeforeStartingGamePlay. After a delay that routine draws the question, builds the answer
 * boxes and rings from it, and reports the start, so the order of its steps matters. The pattern's
 * kind, quiz or clue, decides which buttons, boxes and question path are used. Between rounds the
 * object stays registered on global events, and its destructor takes it off them.
 */
#include "round/GameplayMenu.h"

#include "content/LevelsLoader.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/ScaleTween.h"
#include "platform/engine/Scene.h"
#include "presentation/AudioManager.h"
#include "presentation/FXManager.h"
#include "presentation/VideoClipHandler.h"
#include "progression/GameFailure.h"
#include "progression/MissingObjectError.h"
#include "progression/PlayerManager.h"
#include "round/BonusesManager.h"
#include "round/GamePlayRewardsManager.h"
#include "round/GamePlayRingManager.h"
#include "round/GameplayMenuLayout.h"
#include "round/HintAnimationHandler.h"
#include "round/RingSetup.h"
#include "round/SyllabBoxesManager.h"
#include "services/APIManager.h"
#include "services/GameInfo.h"
#include "services/TranslationManager.h"
#include "shell/GamePlayBonusManager.h"
#include "shell/GridAccess.h"
#include "shell/LetterBoxesManager.h"
#include "shell/TutorialGuide.h"
#include "shell/VirtualKeyBoardManager.h"

#include <nlohmann/json.hpp>

namespace tavik {

namespace {

// Wrapped in an optional so that it fits a suspects list, where an empty value marks a missing
// object. The ordered JSON type keeps the fields in the order they were written.
std::optional<std::string> AsJson(const auto& record) {
    return nlohmann::ordered_json(record).dump();
}

// Asks for both kinds in turn, since the current question is a quiz or a clue. Gives nullopt when
// neither is set.
std::optional<std::string> CurrentQuestionJson() {
    if (const QuizzQuestion* quizz = LevelsLoader::CurrentQuizzQuestion()) {
        return AsJson(*quizz);
    }
    if (const ClueQuestion* clue = LevelsLoader::CurrentClueQuestion()) {
        return AsJson(*clue);
    }
    return std::nullopt;
}

// Goes through the accessor of the pattern's kind, so the text comes from the QuizzCategory or
// ClueCategory itself and not from the general RoundCategory pointer.
std::optional<std::string> PatternJson() {
    const CurrentRoundPattern& pattern = LevelsLoader::CurrentRoundPattern;
    if (const QuizzCategory* quizz = pattern.Quizz()) {
        return AsJson(*quizz);
    }
    if (const ClueCategory* clue = pattern.Clue()) {
        return AsJson(*clue);
    }
    return std::nullopt;
}

} // namespace

GameplayMenu::GameplayMenu(std::string name) : Menu(std::move(name)) {
    GameplayMenuLayout::Build(*this);
    TranslationManager::OnTranslationParamUpdated.Remove(this);
    TranslationManager::OnTranslationParamUpdated.Add(this, [this](const std::string& param) {
        // The event serves all translation parameters, so the handler filters on its key. Init
        // sends the same key at the start of a round to bring the bonus count up to date.
        if (param == "NB BONUS") {
            RefreshBonusesCount();
        }
    });
}

GameplayMenu::~GameplayMenu() {
    // The reporting service was handed the address of the member usage in OnEnable. It has to be
    // withdrawn here, because that address dies with the screen.
    if (APIManager::instance != nullptr) {
        APIManager::instance->SetRoundUsage(nullptr);
    }
    // These handlers capture this, so leaving one registered would let a later event call into a
    // destroyed screen.
    TranslationManager::OnTranslationParamUpdated.Remove(this);
    VirtualKeyBoardManager::OnSubmitKeyboardValue.Remove(this);
    GamePlayRingManager::OnRingTouched.Remove(this);
    // The list Rings is static and belongs to whichever screen is current. If another screen has
    // already become the instance, its rings must survive the destruction of this one.
    if (instance == this) {
        instance = nullptr;
        Rings.clear();
    }
}

void GameplayMenu::Start() {
    Menu::Start();
    if (Scene* scene = GetScene()) {
        scene->OnApplicationPause().Remove(this);
        // Keyed by this, like the other handlers. OnDestroy takes it off again while the scene can
        // still be reached.
        scene->OnApplicationPause().Add(this, [this](bool paused) { OnApplicationPause(paused); });
    }
}

void GameplayMenu::OnEnable() {
    // The reporting service may have come after the screen.
    if (APIManager::instance != nullptr) {
        APIManager::instance->SetRoundUsage(&usage);
    }
}

int GameplayMenu::Usage::BonusUsedDuringGameplay() const {
    // The bonus counter lives in the bonuses manager and not in the round, unlike the help
    // counter. Init sets it back to 0, and without a manager the report reads 0.
    return BonusesManager::instance != nullptr ? BonusesManager::instance->BonusUsedDuringGameplay
                                               : 0;
}

void GameplayMenu::LateUpdate(const FrameTime& /*time*/) {
    // No empty card: a clue round writes there only the extra clue of its bonus.
    if (questionLabel != nullptr && questionLabel->Parent() != nullptr) {
        Node& card = *questionLabel->Parent();
        const bool shown = !questionLabel->Text().empty();
        // Compares the card's present state with the wanted one before SetActive changes it, so
        // the hint is placed again only on the frame where the card appears or disappears.
        if (card.ActiveSelf() != shown && hintAnimationHandler != nullptr) {
            GameplayMenuLayout::PlaceHint(*this, shown);
        }
        card.SetActive(shown);
    }
    // The ring area follows its slot on the grid; it keeps the size of the slot's full height
    // while the keyboard is open, since its own scale already makes the room.
    if (ringSlot == nullptr || ringArea == nullptr) {
        return;
    }
    ringArea->SetLocalPosition(ringSlot->LocalPosition());
    const ScaleTween* tween = RingAreaTween();
    // Both conditions are needed: the tween check covers the time when the keyboard no longer
    // counts as open but the area is still being scaled.
    if (!isOpen && (tween == nullptr || !tween->IsEnabled())) {
        ringArea->SetSize(ringSlot->Width(), ringSlot->Height());
    }
}

void GameplayMenu::OnDestroy() {
    if (Scene* scene = GetScene()) {
        scene->OnApplicationPause().Remove(this);
    }
}

ScaleTween* GameplayMenu::RingAreaTween() const {
    return ringArea != nullptr ? ringArea->GetComponent<ScaleTween>() : nullptr;
}

// --- Round start ------------------------------------------------------------------------------

void GameplayMenu::Init(const OptionalParameters& hash) {
    Menu::Init(hash);
    VideoClipHandler::ResetVideo();

    // The grid froze on the screen's first frames; the screen may have been sized since.
    if (gridManager != nullptr) {
        // Done before anything is placed, since the keyboard panel and the bonus buttons are laid
        // out further down in the same call.
        gridaccess::Rebuild(*gridManager);
    }
    instance = this;
    // With playing and ended both false, IsPlaying() stays false until the start routine sets
    // playing, so a ring tap before then is ignored.
    hasLeaveApp = false;
    playing = false;
    ended = false;
    hasQuestion = false;
    proposedAnswer.clear();
    // The question of the last round must not stand for this one before it is drawn.
    LevelsLoader::ClearCurrentQuestion();
    // Emptied before the ring objects are destroyed, so no pointer to a dying ring stays in the
    // list that the overlap test and the contact rule read.
    Rings.clear();
    if (ParentRings != nullptr) {
        for (Node* child : ParentRings->Children()) {
            child->Destroy();
        }
    }
    const bool quizz = LevelsLoader::CurrentRoundPattern.IsQuizz();
    // The row of the round's kind is shown first, so that it is the boxes' instance.
    if (answerLetters != nullptr && answerSyllabs != nullptr) {
        answerLetters->SetActive(quizz);
        answerSyllabs->SetActive(!quizz);
    }
    // Only the row that matches the round's kind is initialised; the other one was just hidden.
    if (quizz && LetterBoxesManager::instance != nullptr) {
        LetterBoxesManager::instance->Init();
    } else if (!quizz && SyllabBoxesManager::instance != nullptr) {
        SyllabBoxesManager::instance->Init();
    }

    ringsSyllabBoxes.clear();
    clueDisplayed = false;
    if (BonusesManager::instance != nullptr) {
        BonusesManager::instance->BonusUsedDuringGameplay = 0;
    }
    NbHelpUsedDuringGameplay = 0;
    // Back to the first syllable of the answer. In a clue round RestoreSyllabOrder moves it on
    // past the syllables shown in earlier plays.
    displayOrderBonusIndex = 0;

    ResetKeyboard();
    // Hanging under the screen's bottom edge, the keyboard is ready to come into view.
    PlaceKeyboardPanel();
    SetUpContent();
    if (RewardsManager != nullptr) {
        // Stopped before the new reward pattern goes in. It starts again in
        // WaitBeforeStartingGamePlay, and only if the round's pattern uses a timer.
        RewardsManager->StopTimer();
        const RoundCategory* pattern = LevelsLoader::CurrentRoundPattern.RoundPattern;
        const RewardPattern* rewards = pattern != nullptr && LevelsLoader::LD != nullptr
                                           ? LevelsLoader::LD->FindRewardPattern(pattern->rewardId)
                                           : nullptr;
        if (rewards == nullptr) {
            Log::Error("[GameplayMenu] No reward pattern for the round");
        }
        // Without a pattern a default one is set, so that the rewards of the previous round are
        // not carried over into this one.
        RewardsManager->Set(rewards != nullptr ? *rewards : RewardPattern{});
    }

    AudioManager::PlaySound(SoundID::OS_19_WOOSH_TO_GAMEPLAY);
    AudioManager::PlaySound(quizz ? SoundID::MUSIC_03_QUIZZ_THEME : SoundID::MUSIC_01_CLUE_THEME);

    // The routine waits START_DELAY, one second, before its first real step, so the rest of Init
    // and its resets are complete by the time the question is drawn.
    StartRoutine(WaitBeforeStartingGamePlay());
    TranslationManager::TranslationParamUpdated("NB BONUS");
    if (closeMenuButton != nullptr) {
        // The close button stays hidden during the tutorial.
        closeMenuButton->SetActive(PlayerManager::HasEndedTuto());
    }
    RefreshTitle();
}

void GameplayMenu::SetUpContent() {
    if (questionLabel != nullptr) {
        // An empty text also makes LateUpdate hide the card around the label until a question or
        // clue is written there.
        questionLabel->SetText("");
    }
    if (hintAnimationHandler != nullptr) {
        hintAnimationHandler->ResetAnimation();
    }
    nbRingsAsked = 0;
    nbRingsBonusAsked = 0;
    if (ParentRings != nullptr) {
        ParentRings->SetLocalPosition({0, 0});
    }
    // The last argument marks the score as absent, so the 0 before it is not reported as a result.
    ProgressionEvent(static_cast<int>(ProgressionStatus::Start), 0, false);

    const bool quizz = LevelsLoader::CurrentRoundPattern.IsQuizz();
    for (Widget* widget :
         {static_cast<Widget*>(answerQuizzButton), static_cast<Widget*>(MoreRingButton)}) {
        if (widget != nullptr) {
            widget->SetActive(quizz);
        }
    }
    for (Widget* widget :
         {static_cast<Widget*>(answerClueButton), static_cast<Widget*>(ClueModeResetButton)}) {
        if (widget != nullptr) {
            widget->SetActive(!quizz);
        }
    }
    if (MoreRingButton != nullptr) {
        // In a quiz round the button is visible from now on but does not respond until
        // SetUpRingsAndBoxes enables it.
        SetMoreRingButtonEnabled(false);
    }
    SetUpBonusBar();
}

void GameplayMenu::SetUpBonusBar() {
    const RoundCategory* pattern = LevelsLoader::CurrentRoundPattern.RoundPattern;
    ProgressionDatas* record = LevelsLoader::ProgressionSave();
    int missing = 0;
    // Button j shows the pattern's bonus type j, and buttons beyond the list are hidden. With
    // three buttons and two types, buttons 0 and 1 are filled, button 2 is hidden and missing ends
    // at 1; with no types, or no pattern, it ends at 3.
    for (std::size_t j = 0; j < bonuses.size(); ++j) {
        Node& button = bonuses[j]->Owner();
        // Undoes the hiding from an earlier round whose pattern had fewer bonuses.
        button.SetActive(true);
        if (pattern != nullptr && j < pattern->roundBonusesType.size()) {
            const Bonus* bonus = LevelsLoader::LD != nullptr
                                     ? LevelsLoader::LD->FindBonus(pattern->roundBonusesType[j])
                                     : nullptr;
            BonusOwned* owned =
                bonus != nullptr && record != nullptr ? record->FindBonusOwned(bonus->id) : nullptr;
            // The lookup can fail in two ways: the type is not in the level design, or the
            // player's record holds no entry for it. Both are logged and the button gets a count
            // of 0, with the id -1 in the first case.
            if (owned != nullptr) {
                bonuses[j]->Set(*owned);
            } else {
                Log::Error("[GameplayMenu] Unknown bonus " +
                           std::to_string(pattern->roundBonusesType[j]));
                bonuses[j]->Set(BonusOwned{bonus != nullptr ? bonus->id : -1, 0});
            }
        } else {
            button.SetActive(false);
            ++missing;
        }
    }
    if (bonusesCount != nullptr && bonusesCount->Parent() != nullptr &&
        bonusesCount->Parent()->Parent() != nullptr) {
        // The bar sits two levels above the count label. It disappears as a whole when three
        // buttons were left without a bonus.
        bonusesCount->Parent()->Parent()->SetActive(missing != 3);
    }
    GameplayMenuLayout::PlaceBonusButtons(*this);
}

Routine GameplayMenu::WaitBeforeStartingGamePlay() {
    co_await wait(START_DELAY);
    const RoundCategory* pattern = LevelsLoader::CurrentRoundPattern.RoundPattern;
    if (pattern != nullptr && pattern->roundUseTimer && RewardsManager != nullptr) {
        RewardsManager->StartTimer();
    }
    // Set before the question is drawn. Nothing below waits again, so the remaining steps run in
    // one go and the player cannot act between them.
    playing = true;
    if (LevelsLoader::CurrentRoundPattern.IsQuizz()) {
        StartQuizzQuestion();
    } else {
        StartClueQuestion();
    }
    // Built after the question was drawn, so that a report shows the question the failing step
    // worked with. The values are copied as text at this point and do not change while the steps
    // run.
    const Suspects suspects = {
        {"LevelsLoader.CurrentRoundPattern",
         LevelsLoader::CurrentRoundPattern.RoundPattern != nullptr ? "set"
                                                                   : std::optional<std::string>()},
        {"LevelsLoader.CurrentRoundPattern.RoundPattern", PatternJson()},
        {"KeyboardPanel",
         KeyboardPanel != nullptr ? KeyboardPanel->Path() : std::optional<std::string>()},
        {"LevelsLoader.CurrentSequence", AsJson(LevelsLoader::CurrentSequence)},
        {"LevelsLoader.CurrentQuestion", CurrentQuestionJson()},
    };
    // A step that fails is reported and the next ones still run.
    GameInfo::CallBackFunction<GameFailure>("GameplayMenu.WaitBeforeStartingGamePlay 3", suspects,
                                            [this] { SetUpRingsAndBoxes(); });
    // RestoreSyllabOrder marks rings found in Rings, so it has to come after SetUpRingsAndBoxes
    // has loaded them. The three calls share one guarded step: if the report throws, the restore
    // is skipped.
    GameInfo::CallBackFunction<GameFailure>("GameplayMenu.WaitBeforeStartingGamePlay 4", suspects,
                                            [this] {
                                                TutorialGuide::Current().RoundStarted();
                                                ReportRoundStart();
                                                if (LevelsLoader::CurrentRoundPattern.IsClue()) {
                                                    RestoreSyllabOrder();
                                                }
                                            });
}

void GameplayMenu::StartQuizzQuestion() {
    if (KeyboardPanel != nullptr) {
        KeyboardPanel->SetActive(true);
    }
    const RoundCategory* pattern = LevelsLoader::CurrentRoundPattern.RoundPattern;
    const QuizzQuestion* drawn = LevelsLoader::LD != nullptr && pattern != nullptr
                                     ? LevelsLoader::LD->DrawQuizzQuestion(pattern->roundDifficulty)
                                     : nullptr;
    if (drawn != nullptr) {
        LevelsLoader::CurrentQuizzQuestion(*drawn);
    } else {
        // With the question cleared, the later steps stop at their RequireObject check instead of
        // working on a leftover question.
        LevelsLoader::ClearCurrentQuestion();
    }
    // Tells whether a question was drawn, not whether its text could be shown; the two are told
    // apart below.
    hasQuestion = drawn != nullptr;
    const Suspects suspects = {
        {"LevelsLoader.CurrentRoundPattern.RoundPattern", PatternJson()},
        {"LevelsLoader.CurrentSequence", AsJson(LevelsLoader::CurrentSequence)},
        {"LevelsLoader.CurrentQuestion", CurrentQuestionJson()},
    };
    const bool shown = GameInfo::CallBackFunction<GameFailure>(
        "GameplayMenu.WaitBeforeStartingGamePlay 1", suspects, [this] {
            const QuizzQuestion& question =
                RequireObject(LevelsLoader::CurrentQuizzQuestion(), "LevelsLoader.CurrentQuestion");
            // Checked by hand because operator[] on an empty vector is undefined behaviour and
            // would not raise an error that the guarded call can report.
            if (question.roundListIndices.empty()) {
                throw MissingObjectError(
                    "LevelsLoader.CurrentQuestion.roundListIndices[0] is missing");
            }
            RequireObject(questionLabel, "questionLabel").SetText(question.roundListIndices[0]);
        });
    // The replacement text is for a missing question only. If a question was drawn but its text
    // failed, the label keeps the empty text from SetUpContent.
    if (!shown && questionLabel != nullptr && !hasQuestion) {
        questionLabel->SetText(NO_QUESTION_TEXT);
    }
    // Without a question there is nothing to judge, so the way to the keyboard is taken away.
    if (!hasQuestion && answerQuizzButton != nullptr) {
        answerQuizzButton->SetActive(false);
    }
}

void GameplayMenu::SetUpRingsAndBoxes() {
    const bool quizz = LevelsLoader::CurrentRoundPattern.IsQuizz();
    if (quizz) {
        SetMoreRingButtonEnabled(true);
    } else {
        // The same screen object can go through Init for many rounds. Removing first keeps a
        // single registration, so that one tap runs the handler once.
        GamePlayRingManager::OnRingTouched.Remove(this);
        GamePlayRingManager::OnRingTouched.Add(this,
                                               [this](Ring& ring, const std::string& variant) {
                                                   GamePlayRingManager_OnRingTouched(ring, variant);
                                               });
    }
    const Question& question =
        RequireObject(LevelsLoader::CurrentQuestion(), "LevelsLoader.CurrentQuestion");
    if (quizz) {
        // The boxes are cut from different data: letters of the answer word for a quiz, the
        // answer's list of syllable rings for a clue.
        RequireObject(LetterBoxesManager::instance, "LetterBoxesManager.instance")
            .CreateLettersCases(question.roundAnswer);
    } else {
        RequireObject(SyllabBoxesManager::instance, "SyllabBoxesManager.instance")
            .CreateSyllabBoxes(question.roundRings);
    }
    RingSetupContext context{RequireObject(ParentRings, "ParentRings"),
                             RequireObject(RingBackgroundWidget, "RingBackgroundWidget"),
                             ringTemplate, Rings, masseMaxAnneaux};
    RingSetup::LoadRings(context);
    // Checked after loading, when it is known which rings are hidden. If none is, the button would
    // have nothing to reveal.
    if (quizz && FirstHiddenRing() == nullptr) {
        SetMoreRingButtonEnabled(false);
    }
}

void GameplayMenu::ReportRoundStart() {
    const Question& question =
        RequireObject(LevelsLoader::CurrentQuestion(), "LevelsLoader.CurrentQuestion");
    // Levels are counted from 1 here and 0 stands for the tutorial: numSequence 4 is reported as
    // level 5. ProgressionEvent below uses another numbering, so the two must not be mixed.
    const int level =
        PlayerManager::HasEndedTuto() ? LevelsLoader::CurrentSequence.numSequence + 1 : 0;
    APIManager::StartRoundEvent(level, question.roundAnswer,
                                LevelsLoader::CurrentRoundPattern.IsQuizz() ? "MotQuizz"
                                                                            : "MotIndice");
}

void GameplayMenu::ProgressionEvent(int status, int score, bool hasScore) const {
    if (!Services::Installed() || Services::Get().analytics == nullptr) {
        return;
    }
    // This local means that the tutorial has ended and hides the member ended, which means that
    // the round has an outcome.
    const bool ended = PlayerManager::HasEndedTuto();
    // Indices go out as they are, counted from 0, with -1 for the tutorial's level. The quiz at
    // numSequence 4 and round index 2 gives "Level4" and "Quizz2"; in the tutorial the step index
    // replaces the round index.
    const int level = ended ? LevelsLoader::CurrentSequence.numSequence : -1;
    const int round =
        ended ? LevelsLoader::CurrentRoundIndex : TutorialGuide::Current().CurrentStepIndex();
    const std::string kind = LevelsLoader::CurrentRoundPattern.IsQuizz() ? "Quizz" : "Clue";
    Services::Get().analytics->ProgressionEvent(static_cast<ProgressionStatus>(status),
                                                "Level" + std::to_string(level),
                                                kind + std::to_string(round), "", score, hasScore);
}

// --- Counters and title -----------------------------------------------------------------------

void GameplayMenu::RefreshBonusesCount() {
    if (bonusesCount == nullptr) {
        return;
    }
    const ProgressionDatas* record = LevelsLoader::ProgressionSave();
    // Shows 0 when no progression is loaded.
    bonusesCount->SetText(std::to_string(record != nullptr ? record->bonusesTotalCount : 0));
}

void GameplayMenu::RefreshTitle() {
    if (titleLabel == nullptr) {
        return;
    }
    const bool quizz = LevelsLoader::CurrentRoundPattern.IsQuizz();
    if (!PlayerManager::HasEndedTuto()) {
        titleLabel->SetText(quizz ? "Tutoriel · Quizz" : "Tutoriel · Indice");
        return;
    }
    // Both numbers are shown counted from 1: numSequence 4 and round index 2 of a quiz read
    // "Niveau 5 · Quizz 3".
    titleLabel->SetText("Niveau " + std::to_string(LevelsLoader::CurrentSequence.numSequence + 1) +
                        " · " + (quizz ? "Quizz " : "Indice ") +
                        std::to_string(LevelsLoader::CurrentRoundIndex + 1));
}

} // namespace tavik
