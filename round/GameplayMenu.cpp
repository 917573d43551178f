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
#include "progression/PlayerManager.h"
#include "round/BonusesManager.h"
#include "round/GamePlayBonusManager.h"
#include "round/GamePlayRewardsManager.h"
#include "round/GamePlayRingManager.h"
#include "round/GameplayMenuLayout.h"
#include "round/GridAccess.h"
#include "round/HintAnimationHandler.h"
#include "round/LetterBoxesManager.h"
#include "round/PendingPresentation.h"
#include "round/RingSetup.h"
#include "round/RoundHooks.h"
#include "round/VirtualKeyBoardManager.h"
#include "services/APIManager.h"
#include "services/GameInfo.h"
#include "services/MissingObjectError.h"
#include "services/TranslationManager.h"

#include <nlohmann/json.hpp>

namespace tavik {

namespace {

std::optional<std::string> AsJson(const auto& record) {
    return nlohmann::ordered_json(record).dump();
}

std::optional<std::string> CurrentQuestionJson() {
    if (const QuizzQuestion* quizz = LevelsLoader::CurrentQuizzQuestion()) {
        return AsJson(*quizz);
    }
    if (const ClueQuestion* clue = LevelsLoader::CurrentClueQuestion()) {
        return AsJson(*clue);
    }
    return std::nullopt;
}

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
        if (param == "NB BONUS") {
            RefreshBonusesCount();
        }
    });
}

GameplayMenu::~GameplayMenu() {
    TranslationManager::OnTranslationParamUpdated.Remove(this);
    VirtualKeyBoardManager::OnSubmitKeyboardValue.Remove(this);
    GamePlayRingManager::OnRingTouched.Remove(this);
    if (instance == this) {
        instance = nullptr;
        Rings.clear();
    }
}

void GameplayMenu::Start() {
    Menu::Start();
    if (Scene* scene = GetScene()) {
        scene->OnApplicationPause().Remove(this);
        scene->OnApplicationPause().Add(this, [this](bool paused) { OnApplicationPause(paused); });
    }
}

void GameplayMenu::LateUpdate(const FrameTime& /*time*/) {
    // The ring area follows its slot on the grid; it keeps the size of the slot's full height
    // while the keyboard is open, since its own scale already makes the room.
    const Widget* slot = FindAs<Widget>("RingSlot");
    Node* areaNode = ParentRings != nullptr ? ParentRings->Parent() : nullptr;
    auto* area = dynamic_cast<Widget*>(areaNode);
    if (slot == nullptr || area == nullptr) {
        return;
    }
    area->SetLocalPosition(slot->LocalPosition());
    const ScaleTween* tween = RingAreaTween();
    if (!isOpen && (tween == nullptr || !tween->IsEnabled())) {
        area->SetSize(slot->Width(), slot->Height());
    }
}

void GameplayMenu::OnDestroy() {
    if (Scene* scene = GetScene()) {
        scene->OnApplicationPause().Remove(this);
    }
}

ScaleTween* GameplayMenu::RingAreaTween() const {
    Node* area = ParentRings != nullptr ? ParentRings->Parent() : nullptr;
    return area != nullptr ? area->GetComponent<ScaleTween>() : nullptr;
}

// --- Round start ------------------------------------------------------------------------------

void GameplayMenu::Init(const OptionalParameters& hash) {
    Menu::Init(hash);
    // VideoClipHandler.ResetVideo(): the mood clip belongs to the alerts over the round.

    // The grid froze on the screen's first frames; the screen may have been sized since.
    if (gridManager != nullptr) {
        gridaccess::Rebuild(*gridManager);
    }
    instance = this;
    hasLeaveApp = false;
    playing = false;
    ended = false;
    hasQuestion = false;
    proposedAnswer.clear();
    Rings.clear();
    if (ParentRings != nullptr) {
        for (Node* child : ParentRings->Children()) {
            child->Destroy();
        }
    }
    const bool quizz = LevelsLoader::CurrentRoundPattern.IsQuizz();
    if (quizz && LetterBoxesManager::instance != nullptr) {
        LetterBoxesManager::instance->Init();
    }

    ringsSyllabBoxes.clear();
    clueDisplayed = false;
    if (BonusesManager::instance != nullptr) {
        BonusesManager::instance->BonusUsedDuringGameplay = 0;
    }
    NbHelpUsedDuringGameplay = 0;
    displayOrderBonusIndex = 0;

    ResetKeyboard();
    // Hanging under the screen's bottom edge, the keyboard is ready to come into view.
    PlaceKeyboardPanel();
    SetUpContent();
    if (RewardsManager != nullptr) {
        RewardsManager->StopTimer();
        const RoundCategory* pattern = LevelsLoader::CurrentRoundPattern.RoundPattern;
        const RewardPattern* rewards = pattern != nullptr && LevelsLoader::LD != nullptr
                                           ? LevelsLoader::LD->FindRewardPattern(pattern->rewardId)
                                           : nullptr;
        if (rewards == nullptr) {
            Log::Error("[GameplayMenu] No reward pattern for the round");
        }
        RewardsManager->Set(rewards != nullptr ? *rewards : RewardPattern{});
    }

    AudioManager::PlaySound(SoundID::OS_19_WOOSH_TO_GAMEPLAY);
    AudioManager::PlaySound(quizz ? SoundID::MUSIC_03_QUIZZ_THEME : SoundID::MUSIC_01_CLUE_THEME);

    StartRoutine(WaitBeforeStartingGamePlay());
    TranslationManager::TranslationParamUpdated("NB BONUS");
    if (closeMenuButton != nullptr) {
        closeMenuButton->SetActive(PlayerManager::HasEndedTuto());
    }
    RefreshTitle();
}

void GameplayMenu::ResetKeyboard() {
    if (ScaleTween* tween = RingAreaTween()) {
        tween->Owner().SetLocalScale(tween->From());
    }
    if (answerQuizzButton != nullptr) {
        if (auto* label = answerQuizzButton->FindAs<Label>("Label")) {
            label->SetText(ANSWER_LABEL_CLOSED);
        }
    }
    isOpen = false;
    for (Menu* shown : overlay) {
        if (shown->ActiveSelf() && shown->gridManager != nullptr) {
            gridaccess::Shrink(*shown->gridManager, 0);
        }
    }
}

void GameplayMenu::SetUpContent() {
    if (questionLabel != nullptr) {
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
        SetMoreRingButtonEnabled(false);
    }
    SetUpBonusBar();
}

void GameplayMenu::SetUpBonusBar() {
    const RoundCategory* pattern = LevelsLoader::CurrentRoundPattern.RoundPattern;
    ProgressionDatas* record = LevelsLoader::ProgressionSave();
    int missing = 0;
    for (std::size_t j = 0; j < bonuses.size(); ++j) {
        Node& button = bonuses[j]->Owner();
        button.SetActive(true);
        if (pattern != nullptr && j < pattern->roundBonusesType.size()) {
            const Bonus* bonus = LevelsLoader::LD != nullptr
                                     ? LevelsLoader::LD->FindBonus(pattern->roundBonusesType[j])
                                     : nullptr;
            BonusOwned* owned =
                bonus != nullptr && record != nullptr ? record->FindBonusOwned(bonus->id) : nullptr;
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
    playing = true;
    if (LevelsLoader::CurrentRoundPattern.IsQuizz()) {
        StartQuizzQuestion();
    } else {
        // The clue round's start (secret word, clue question, banner) comes with the clue path.
        if (KeyboardPanel != nullptr) {
            KeyboardPanel->SetActive(false);
        }
    }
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
    GameInfo::CallBackFunction<MissingObjectError>("GameplayMenu.WaitBeforeStartingGamePlay 3",
                                                   suspects, [this] { SetUpRingsAndBoxes(); });
    GameInfo::CallBackFunction<MissingObjectError>("GameplayMenu.WaitBeforeStartingGamePlay 4",
                                                   suspects, [this] { ReportRoundStart(); });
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
        LevelsLoader::ClearCurrentQuestion();
    }
    hasQuestion = drawn != nullptr;
    const Suspects suspects = {
        {"LevelsLoader.CurrentRoundPattern.RoundPattern", PatternJson()},
        {"LevelsLoader.CurrentSequence", AsJson(LevelsLoader::CurrentSequence)},
        {"LevelsLoader.CurrentQuestion", CurrentQuestionJson()},
    };
    const bool shown = GameInfo::CallBackFunction<MissingObjectError>(
        "GameplayMenu.WaitBeforeStartingGamePlay 1", suspects, [this] {
            const QuizzQuestion& question =
                RequireObject(LevelsLoader::CurrentQuizzQuestion(), "LevelsLoader.CurrentQuestion");
            if (question.roundListIndices.empty()) {
                throw MissingObjectError(
                    "LevelsLoader.CurrentQuestion.roundListIndices[0] is missing");
            }
            RequireObject(questionLabel, "questionLabel").SetText(question.roundListIndices[0]);
        });
    if (!shown && questionLabel != nullptr && !hasQuestion) {
        questionLabel->SetText(NO_QUESTION_TEXT);
    }
    if (!hasQuestion && answerQuizzButton != nullptr) {
        answerQuizzButton->SetActive(false);
    }
}

void GameplayMenu::SetUpRingsAndBoxes() {
    const bool quizz = LevelsLoader::CurrentRoundPattern.IsQuizz();
    if (quizz) {
        SetMoreRingButtonEnabled(true);
    } else {
        GamePlayRingManager::OnRingTouched.Remove(this);
        GamePlayRingManager::OnRingTouched.Add(this,
                                               [this](Ring& ring, const std::string& variant) {
                                                   GamePlayRingManager_OnRingTouched(ring, variant);
                                               });
    }
    const Question& question =
        RequireObject(LevelsLoader::CurrentQuestion(), "LevelsLoader.CurrentQuestion");
    if (quizz) {
        RequireObject(LetterBoxesManager::instance, "LetterBoxesManager.instance")
            .CreateLettersCases(question.roundAnswer);
    }
    RingSetupContext context{RequireObject(ParentRings, "ParentRings"),
                             RequireObject(RingBackgroundWidget, "RingBackgroundWidget"),
                             ringTemplate, Rings, masseMaxAnneaux};
    RingSetup::LoadRings(context);
    if (quizz && FirstHiddenRing() == nullptr) {
        SetMoreRingButtonEnabled(false);
    }
}

void GameplayMenu::ReportRoundStart() {
    const Question& question =
        RequireObject(LevelsLoader::CurrentQuestion(), "LevelsLoader.CurrentQuestion");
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
    const bool ended = PlayerManager::HasEndedTuto();
    const int level = ended ? LevelsLoader::CurrentSequence.numSequence : -1;
    const int round = ended ? RoundHooks::CurrentRoundIndex : RoundHooks::TutorialStepIndex();
    const std::string kind = LevelsLoader::CurrentRoundPattern.IsQuizz() ? "Quizz" : "Clue";
    Services::Get().analytics->ProgressionEvent(static_cast<ProgressionStatus>(status),
                                                "Level" + std::to_string(level),
                                                kind + std::to_string(round), "", score, hasScore);
}

// --- Keyboard ---------------------------------------------------------------------------------

void GameplayMenu::ChangeKeyboardState() {
    if (!LevelsLoader::CurrentRoundPattern.IsQuizz()) {
        return;
    }
    AudioManager::PlaySound(SoundID::OS_05_KEYBOARD_OPEN);
    if (isOpen) {
        CloseKeyboard();
    } else {
        OpenKeyboard();
    }
    isOpen = !isOpen;
}

void GameplayMenu::OpenKeyboard() {
    VirtualKeyBoardManager* keyboard =
        KeyboardPanel != nullptr ? KeyboardPanel->GetComponent<VirtualKeyBoardManager>() : nullptr;
    if (keyboard != nullptr) {
        keyboard->Init();
    }
    if (VirtualKeyBoardManager::instance != nullptr) {
        VirtualKeyBoardManager::instance->CleanKeyboard();
    }
    if (auto* label = answerQuizzButton->FindAs<Label>("Label")) {
        label->SetText(ANSWER_LABEL_OPEN);
    }
    float p = percentShrinkForKeyboard / 100;
    if (LetterBoxesManager::instance != nullptr) {
        p = std::max(p, LetterBoxesManager::instance->minimumCasePercent);
        LetterBoxesManager::instance->ShrinkBoxes(p);
    }
    if (ScaleTween* tween = RingAreaTween()) {
        tween->SetTo({p, p});
        tween->SetStartToCurrentValue();
        tween->SetDuration(KEYBOARD_SCALE_DURATION);
        tween->PlayForward();
    }
    if (gridManager != nullptr) {
        gridaccess::Shrink(*gridManager, percentShrinkForKeyboard);
    }
    PlaceKeyboardPanel();
    VirtualKeyBoardManager::OnSubmitKeyboardValue.Remove(this);
    VirtualKeyBoardManager::OnSubmitKeyboardValue.Add(this, [this](const std::string& value) {
        VirtualKeyBoardManager_OnSubmitKeyboardValue(value);
    });
    if (RewardsManager != nullptr) {
        RewardsManager->Shrink();
    }
}

void GameplayMenu::PlaceKeyboardPanel() {
    if (KeyboardPanel == nullptr) {
        return;
    }
    const float screenHeight = myPanel != nullptr ? myPanel->Height() : Height();
    KeyboardPanel->BottomAnchor().absolute =
        -static_cast<float>(static_cast<int>(screenHeight * percentShrinkForKeyboard / 100));
    KeyboardPanel->UpdateAnchors();
}

void GameplayMenu::CloseKeyboard() {
    if (LetterBoxesManager::instance != nullptr) {
        LetterBoxesManager::instance->UnShrinkBoxes();
    }
    if (ScaleTween* tween = RingAreaTween()) {
        tween->PlayReverse();
    }
    if (gridManager != nullptr) {
        gridaccess::Shrink(*gridManager, 0);
    }
    if (auto* label = answerQuizzButton->FindAs<Label>("Label")) {
        label->SetText(ANSWER_LABEL_CLOSED);
    }
    VirtualKeyBoardManager::OnSubmitKeyboardValue.Remove(this);
    if (auto* keyboard = KeyboardPanel != nullptr
                             ? KeyboardPanel->GetComponent<VirtualKeyBoardManager>()
                             : nullptr) {
        keyboard->Disable();
    }
    if (RewardsManager != nullptr) {
        RewardsManager->UnShrink();
    }
}

// --- Rings ------------------------------------------------------------------------------------

GamePlayRingManager* GameplayMenu::FirstHiddenRing() const {
    for (GamePlayRingManager* ring : Rings) {
        if (ring != nullptr && ring->Hidden) {
            return ring;
        }
    }
    return nullptr;
}

void GameplayMenu::SetMoreRingButtonEnabled(bool enabled) {
    if (MoreRingButton == nullptr) {
        return;
    }
    MoreRingButton->SetEnabled(enabled);
    MoreRingButton->SetState(enabled ? ButtonState::Normal : ButtonState::Disabled, false);
    MoreRingButton->SetTouchZoneEnabled(enabled);
}

void GameplayMenu::RevealRing(GamePlayRingManager& ring) {
    ring.ShowSyllab();
    ring.ShowAnimation();
    FXManager::LaunchFXStatic("PFX_FlashOut_BIG_SHOT00", ring, FXManager::Side::CENTER, true,
                              FXManager::RenderQueueMode::InFront, &ring);
    AudioManager::PlaySound(SoundID::SM_06_RING_POP);
    Log::Info("New ring displayed");
}

void GameplayMenu::AskForARing() {
    // Tutorial step 0 guides the first reveals; its phases come with the tutorial.
    Log::Info("Ring Asked");
    const QuizzCategory* pattern = LevelsLoader::CurrentRoundPattern.Quizz();
    const int help = pattern != nullptr ? pattern->quizzRingHelp : 0;
    if (nbRingsAsked < help) {
        if (GamePlayRingManager* ring = FirstHiddenRing()) {
            nbRingsAsked += 1;
            RevealRing(*ring);
            NbHelpUsedDuringGameplay += 1;
            if (RewardsManager != nullptr) {
                RewardsManager->AddPenalty();
            }
        }
    }
    if (nbRingsAsked >= help || FirstHiddenRing() == nullptr) {
        SetMoreRingButtonEnabled(false);
    }
}

bool GameplayMenu::AskForARingBonus() {
    GamePlayRingManager* ring = FirstHiddenRing();
    if (ring == nullptr) {
        return false;
    }
    nbRingsBonusAsked += 1;
    const QuizzCategory* pattern = LevelsLoader::CurrentRoundPattern.Quizz();
    if (pattern != nullptr && nbRingsBonusAsked == pattern->quizzBonusRingAddNumber &&
        BonusesManager::instance != nullptr) {
        BonusesManager::instance->DisableBonus("BonusRing");
    }
    RevealRing(*ring);
    return true;
}

bool GameplayMenu::DisplayClue() {
    const Question* question = LevelsLoader::CurrentQuestion();
    if (clueDisplayed || question == nullptr || question->roundListIndices.size() < 2) {
        return false;
    }
    if (LevelsLoader::CurrentRoundPattern.IsQuizz()) {
        AudioManager::PlaySound(SoundID::OS_08_POP_HINT);
        if (hintAnimationHandler != nullptr) {
            hintAnimationHandler->StartAnimation(question->roundListIndices[1]);
        }
    } else if (questionLabel != nullptr) {
        questionLabel->SetText(question->roundListIndices[1]);
    }
    clueDisplayed = true;
    return true;
}

bool GameplayMenu::DisplayOrder() {
    // The syllable-order marks belong to clue rounds, which come with the clue path.
    return false;
}

void GameplayMenu::GamePlayRingManager_OnRingTouched(Ring& /*ringSubmitted*/,
                                                     const std::string& /*variant*/) {
    // Clue rounds fill their syllable boxes here; they come with the clue path.
}

void GameplayMenu::SubmitClueAnswer() {
    // The clue answer's judgement comes with the clue path.
}

void GameplayMenu::AskForAReset(bool /*force*/) {
    Log::Info("Reset Asked");
    // Emptying the syllable boxes comes with the clue path; with no ring recorded there is
    // nothing to reset.
}

// --- Counters and title -----------------------------------------------------------------------

void GameplayMenu::RefreshBonusesCount() {
    if (bonusesCount == nullptr) {
        return;
    }
    const ProgressionDatas* record = LevelsLoader::ProgressionSave();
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
    titleLabel->SetText("Niveau " + std::to_string(LevelsLoader::CurrentSequence.numSequence + 1) +
                        " · " + (quizz ? "Quizz " : "Indice ") +
                        std::to_string(RoundHooks::CurrentRoundIndex + 1));
}

} // namespace tavik
