/*
 * Runs the screen that closes a clue round, won or lost: it shows the title and the found words,
 * fills the reward gauge, offers one way on through a single button, and takes proposals for the
 * level's secret word. Init resolves the flags hasWin, fromLevels and stillInTuto, which the later
 * steps branch on, and lays the screen out. StartAfterAnimation then adds the points, may unlock
 * the next level, and binds the next button, in that order because the binding depends on the
 * level-up the points caused. The end of the fill fades the buttons in. Changes of screen mostly
 * go through a short routine, carrying their parameters in a table copied into the button's
 * action.
 */
#include "outcomes/MIEndMenu.h"

#include "content/LevelsLoader.h"
#include "outcomes/GaugeXPManager.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/ColorTween.h"
#include "platform/engine/Label.h"
#include "platform/engine/ProgressBar.h"
#include "platform/engine/Sprite.h"
#include "platform/store/PreferenceStore.h"
#include "presentation/AudioManager.h"
#include "presentation/FXManager.h"
#include "progression/PlayerManager.h"
#include "progression/PreferenceKeys.h"
#include "services/APIManager.h"
#include "services/AdsManager.h"
#include "services/GameInfo.h"
#include "services/LocalizedLabel.h"
#include "services/RewardManager.h"
#include "services/TranslationManager.h"
#include "services/TranslationManagerTerms.h"
#include "shell/AlertManager.h"
#include "shell/AnswerBox.h"
#include "shell/AutoCorrect.h"
#include "shell/GamePlayBonusManager.h"
#include "shell/LetterBoxesManager.h"
#include "shell/MenuNames.h"
#include "shell/NavigationManager.h"
#include "shell/TutorialGuide.h"
#include "shell/VirtualKeyBoardManager.h"

#include <algorithm>

namespace tavik {
namespace {

using Theme = VideoClipHandler::Theme;
using endscreen::ShinyAlert;

void Announce(std::string_view parameter) {
    TranslationManager::TranslationParamUpdated(std::string(parameter));
}

// Looks the record up on each call by the current sequence's number, and gives null when there is
// no progression or no record for it. Callers check for null, or rely on a value that could only
// come from a record.
SequenceDatas* LevelSave() {
    ProgressionDatas* progression = LevelsLoader::ProgressionSave();
    return progression != nullptr
               ? progression->FindSequenceSaveDatas(LevelsLoader::CurrentSequence.numSequence)
               : nullptr;
}

int QuizzCount() {
    return static_cast<int>(LevelsLoader::CurrentSequence.quizzList.size());
}

void SaveProgression() {
    if (LevelsLoader::instance != nullptr) {
        LevelsLoader::instance->SaveProgression();
    }
}

// Without a player manager this counts as no lives left, so the checks in GoToNextLevel and
// ChangeKeyboardState take the shortage path.
int RemainingLife() {
    return PlayerManager::instance != nullptr ? PlayerManager::instance->RemainingLife() : 0;
}

VirtualKeyBoardManager* Keyboard(Widget* panel) {
    return panel != nullptr ? panel->GetComponent<VirtualKeyBoardManager>() : nullptr;
}

} // namespace

// The order of building matters: the gauge's pointers and the RewardGauge lookup need BuildGauge
// to have run, and currentMenu needs the win panel. The gauge and the resource bar also receive
// gameStateLabels, whose terms Init sets again on each visit.
MIEndMenu::MIEndMenu(std::string name, const Localization& localization)
    : Menu(std::move(name)), kit(localization) {
    endscreen::BuildBackground(*this);
    BuildWinPanel();
    BuildLoosePanel();
    BuildSecretWord();
    const endscreen::GaugeCard gauge = endscreen::BuildGauge(*this, kit, gameStateLabels, GAUGE_Y);
    GaugeManager = gauge.driver;
    cadeauProgressBar = gauge.bar;
    giftIcon = gauge.gift;
    gaugeCard = FindAs<Widget>("RewardGauge");
    cadeauSprite = giftIcon;
    BuildButtons();
    endscreen::BuildResourceBar(*this, kit, gameStateLabels).OnPress().Add(this, [this] {
        GoBackToLevelListFromNormalButton();
    });
    BuildKeyboard();
    currentMenu = WinObject;
}

// The keyboard and video events are static and outlive this screen. Handlers left on them would
// capture a destroyed object.
MIEndMenu::~MIEndMenu() {
    VirtualKeyBoardManager::OnSubmitKeyboardValue.Remove(this);
    StopListeningToVideos();
}

// Takes the level number as the player reads it, counted from 1, not the sequence index.
std::string MIEndMenu::LevelUnlockedText(int level) {
    return "Niveau " + std::to_string(level) + " débloqué !\nBravo !";
}

const std::string& MIEndMenu::NextButtonLabel() const {
    return nextLabel->Text();
}

// Prepares one visit. The flags are settled first, since the gauge, the panels and Initialize all
// branch on them; Initialize comes late because it reads hasWin, fromLevels and stillInTuto. The
// next button gets its action later, in StartAfterAnimation.
void MIEndMenu::Init(const OptionalParameters& hash) {
    stillInTuto = !PlayerManager::HasEndedTuto();
    // A tutorial not yet ended wins over the parameter. The parameter is read only once the
    // tutorial has ended, so a caller can still keep this visit in tutorial mode, and stillInTuto
    // may then differ from HasEndedTuto.
    if (stillInTuto) {
        Services::Get().Store().SetInt(prefs::STILL_TUTO, 0);
    } else if (const auto told = GetParameter<bool>(hash, params::STILL_IN_TUTO)) {
        stillInTuto = *told;
    }

    screenFade->ResetToBeginning();
    VideoClipHandler::ResetVideo();
    // SetWordList adds to this count, so it starts from zero before Initialize calls it. It later
    // sets the secret word's reward and the score in analytics.
    wordsDiscovered = 0;
    SetParameters();
    ResetKeyboard();

    hasWin = GetParameter<bool>(hash, params::HAS_WIN).value_or(false);
    cadeauSprite->SetActive(hasWin);
    // Cleared before any points are added. On a loss or a visit with fromLevels nothing is added,
    // and a level-up left from an earlier round would make InitializeButton offer a gift again.
    GaugeManager->hasLevelUp = false;
    GaugeManager->willLevelUp = false;
    fromLevels = false;
    letterBoxes->Init();
    for (const auto& [label, term] : gameStateLabels) {
        label->SetTerm(term);
    }

    if (hasWin) {
        // fromLevels takes the parameter's value, while the win header and the level title below
        // go by the parameter being there at all.
        fromLevels = HasParameter(hash, params::FROM_LEVELS) &&
                     GetParameter<bool>(hash, params::FROM_LEVELS).value_or(false);
        WinTopContainer->SetAlpha(HasParameter(hash, params::FROM_LEVELS) ? 0.0f : 1.0f);
        levelTitle->SetActive(HasParameter(hash, params::FROM_LEVELS));
        // numSequence counts from 0, so sequence 0 is shown as "Niveau 1".
        levelTitle->SetText("Niveau " +
                            std::to_string(LevelsLoader::CurrentSequence.numSequence + 1));
        WinObject->SetActive(true);
        LooseObject->SetActive(false);
        currentMenu = WinObject;
        winTitle->SetTerm(terms::MI_END_MENU_WIN_TITLE);
        // A replayed tutorial earns nothing, and missing points count as 0. FillGauge is still
        // called with that 0, and its end still brings the buttons in.
        nbPoints =
            endscreen::TutorialReplayed() ? 0 : GetParameter<int>(hash, params::POINTS).value_or(0);
        GaugeManager->InitGauge(
            cadeauProgressBar, [this] { GaugeFinishedAction(); }, GiftFlashTarget());
    } else {
        WinObject->SetActive(false);
        LooseObject->SetActive(true);
        currentMenu = LooseObject;
        nbPoints = 0;
        // The bar shows the stored gauge; nothing is added on a loss.
        GaugeManager->InitGauge(cadeauProgressBar, nullptr, nullptr);
        // A reason given by the caller replaces the standard title, including the tutorial's own.
        if (const auto reason = GetParameter<std::string>(hash, params::LOSE_REASON)) {
            looseTitle->ShowText(*reason);
        } else {
            looseTitle->SetTerm(stillInTuto ? terms::MI_ENDMENU_LOSE_TITLE_TUTO
                                            : terms::MI_ENDMENU_LOSE_TITLE);
        }
        looseAnswer->Shown().SetActive(LevelsLoader::CurrentQuestion() != nullptr);
        looseAnswer->SetTerm(terms::MI_END_MENU_LOOSE_ANSWER);
    }
    if (closeMenuButton != nullptr) {
        closeMenuButton->SetActive(!stillInTuto);
    }
    Initialize();
    endscreen::RefreshResources();
}

// Puts the closed layout back directly, without the toggle's sound or HideKeyboard's other work.
// It does not unsubscribe from submissions, which is why ShowKeyboard removes its handler before
// adding it.
void MIEndMenu::ResetKeyboard() {
    secretLabel->SetText(SECRET_CLOSED);
    isOpen = false;
    KeyboardPanel->SetActive(false);
    gaugeCard->SetActive(true);
    buttonPanel->SetActive(true);
}

// Resets what depends on the visit's flags. It leaves the next button without an action: until
// InitializeButton runs after the opening animation, a press does nothing, and last visit's action
// cannot run.
void MIEndMenu::Initialize() {
    if (!fromLevels) {
        Announce(TranslationManager::LOOSE_TITLE);
        Announce(TranslationManager::WIN_TITLE);
    }
    buttonFade->SetEnabled(false);
    buttonFade->ResetToBeginning();
    leaveFade->ResetToBeginning();
    nextButton->OnPress().Clear();
    TipsLabel->SetText("");

    // Only a win shows the secret word: a loss has no word list nor keyboard to propose with.
    bool secretShown = hasWin;
    // A highlight the tutorial left playing ends with the visit it was for.
    secretBonusHighlight->SetEnabled(false);
    if (secretShown && stillInTuto) {
        // The secret word is offered from the last clue round's end on.
        secretShown = TutorialGuide::Current().CurrentStepIndex() >= QuizzCount() + 4;
        if (secretShown) {
            TutorialGuide::Current().SecretWordOffered(*ButtonBonusSecret);
        }
    }
    for (Widget* control : {static_cast<Widget*>(ButtonSecretAnswer),
                            static_cast<Widget*>(ButtonBonusSecret), BonusCount}) {
        control->SetActive(secretShown);
    }
    secretArea->SetActive(hasWin);
    // Hidden by default: InitializePrize shows the row again only when it has a prize to name, and
    // it is skipped on a loss or with fromLevels.
    prizeRow->SetActive(false);
    if (hasWin) {
        SetWordList();
        if (ProgressionDatas* progression = LevelsLoader::ProgressionSave()) {
            if (const BonusOwned* letter =
                    progression->FindBonusOwnedWithName(LetterBoxesManager::LETTER_BONUS)) {
                NbLetterBonusButton->SetBonus(*letter);
            }
        }
        ShowSecretWord();
        InitParticleSystem();
        if (!fromLevels) {
            InitializePrize();
        }
    }
    // Runs last because it reads the letter boxes that ShowSecretWord has just created, to tell
    // whether the letter bonus still has something to reveal.
    SetSecretButtonState();
}

// Opens the proposal button when the record exists and CanDisplaySecret is exactly 1; other values
// keep it closed. The letter bonus needs that too, plus at least one box whose letter is not yet
// shown.
void MIEndMenu::SetSecretButtonState() {
    const SequenceDatas* save = LevelSave();
    const bool open = save != nullptr && save->CanDisplaySecret() == 1;
    ButtonSecretAnswer->SetEnabled(open);
    ButtonSecretAnswer->SetState(open ? ButtonState::Normal : ButtonState::Disabled, true);
    ButtonSecretAnswer->SetTouchZoneEnabled(open);
    const bool allShown = std::all_of(letterBoxes->boxes.begin(), letterBoxes->boxes.end(),
                                      [](const Box& box) { return box.Enabled; });
    if (letterBoxes->boxes.empty() || !open || allShown) {
        // A button that cannot be used is not made to stand out.
        secretBonusHighlight->SetEnabled(false);
        NbLetterBonusButton->DisableBonus();
    } else {
        NbLetterBonusButton->EnableBonus();
    }
}

// Handles the letter bonus alone; unknown ids and other bonuses are ignored. The bonus is spent
// only when Reveal reports success, so a press that reveals nothing costs nothing. Both counters
// are announced either way.
void MIEndMenu::UseBonus(int id, GamePlayBonusManager& button) {
    const Bonus* bonus = LevelsLoader::LD != nullptr ? LevelsLoader::LD->FindBonus(id) : nullptr;
    if (bonus == nullptr || bonus->name != LetterBoxesManager::LETTER_BONUS) {
        return;
    }
    if (letterBoxes->Reveal()) {
        button.Spend();
    }
    Announce(LetterBoxesManager::LETTER_BONUS);
    Announce(TranslationManager::NB_BONUS);
}

void MIEndMenu::InitializePrize() {
    std::string bonusName = RewardManager::CurrentReward().name;
    // The name BONUS stands for a bonus still to be drawn, so a draw that returns it again is
    // repeated until a concrete name, or an empty one, comes out.
    while (bonusName == RewardManager::BONUS) {
        bonusName = RewardManager::GetRewardBonus("game");
    }
    if (bonusName.empty()) {
        return;
    }
    prizeSprite->SetSpriteName(GameInfo::GetBonusSpriteName(bonusName));
    prizeSprite->SetAspectRatio(prizeSprite->SourceAspect());
    prizeSprite->SetHeight(prizeSprite->Height());
    // The match looks anywhere in the name, so a longer name that contains TWO_KEYS also shows
    // "+2".
    prizeCount->SetText(bonusName.find(RewardManager::TWO_KEYS) != std::string::npos ? "+2" : "+1");
    prizeRow->SetActive(true);
}

// Fills the rows in the order the clues were found, then numbers the ones still missing. With 3
// clues and clueFoundOrder {7, 2}, row 0 shows the answer of clue 7, row 1 that of clue 2, and row
// 2 shows "3" followed by MISSING_WORD at half opacity. Labels beyond the number of clues are
// hidden. Each match raises wordsDiscovered, so a second call without resetting that count would
// double it.
void MIEndMenu::SetWordList() {
    const SequenceDatas* save = LevelSave();
    if (save == nullptr || LevelsLoader::LD == nullptr) {
        return;
    }
    const std::vector<const ClueQuestion*> clues =
        LevelsLoader::LD->GetClueQuestions(save->secretWordId);
    const std::size_t found = save->clueFoundOrder.size();
    // The layout counts no more rows than there are labels, even when the level has more clues.
    LayOutWordList(std::min(clues.size(), words.size()));
    for (std::size_t k = 0; k < words.size(); ++k) {
        Label& word = *words[k];
        word.SetActive(k < clues.size());
        if (k >= clues.size()) {
            continue;
        }
        if (k >= found) {
            word.SetAlpha(0.5f);
            word.SetText(std::to_string(k + 1) + MISSING_WORD);
            continue;
        }
        for (std::size_t j = 0; j < clues.size(); ++j) {
            if (clues[j]->id != save->clueFoundOrder[k]) {
                continue;
            }
            // In the tutorial the row shows the clue at its own position in the level's list,
            // whatever the order of finding. With the same {7, 2}, row 0 shows the first clue of
            // the list, not clue 7.
            const ClueQuestion& shown = stillInTuto ? *clues[k] : *clues[j];
            word.SetAlpha(1);
            word.SetText(text::ToUpper(shown.roundAnswer));
            wordsDiscovered += 1;
        }
    }
}

// Sizes the box template first and creates the boxes from it afterwards, so the sizes must be set
// before CreateLettersCases. With no secret word, the hint is hidden and no boxes are made.
void MIEndMenu::ShowSecretWord() {
    const SequenceDatas* save = LevelSave();
    const SecretQuestion* secret = save != nullptr && LevelsLoader::LD != nullptr
                                       ? LevelsLoader::LD->FindSecretWord(save->secretWordId)
                                       : nullptr;
    if (secret == nullptr) {
        secretHint->SetActive(false);
        return;
    }
    // Boxes of a width that keeps the longest word inside the screen.
    const float count = static_cast<float>(text::Length(secret->motSecret));
    // The pitch is one box plus its gap. Short words keep BOX_PITCH; a word that would overrun
    // BOX_ROW_WIDTH gets that width divided by its letter count. The floor of 1 avoids a division
    // by zero for an empty word. The gap is then taken off to get the box's own width, so a width
    // of 100 gives a font size of 80.
    const float pitch = std::min(BOX_PITCH, BOX_ROW_WIDTH / std::max(count, 1.0f));
    letterBoxes->boxTemplate.width = pitch - letterBoxes->offsetBetweenCases;
    letterBoxes->boxTemplate.height = letterBoxes->boxTemplate.width * BOX_RATIO;
    letterBoxes->boxTemplate.fontSize = letterBoxes->boxTemplate.width * 0.8f;
    letterBoxes->CreateLettersCases(secret->motSecret);
    UpdateSecretHint();
}

// The hint stays while no letter box is active. A reference whose box is gone counts as not shown.
void MIEndMenu::UpdateSecretHint() {
    bool anyShown = false;
    for (const auto& box : letterBoxes->boxObjects) {
        anyShown = anyShown || (box.Get() != nullptr && box.Get()->ActiveSelf());
    }
    secretHint->SetActive(!anyShown);
}

// Called from Initialize and again after the opening animation, so the emission area takes the
// height the win panel's background has at each of those moments.
void MIEndMenu::InitParticleSystem() {
    if (myParticleSystem == nullptr) {
        return;
    }
    myParticleSystem->SetEmissionBox(
        {1080, WinObject->FindAs<Widget>("MiddlePanel/Background")->Height()});
    myParticleSystem->SetActive(true);
}

// The order here carries meaning. FillGauge comes before InitializeButton, which reads
// willLevelUp. InitializeButton comes before the tutorial step moves on, because its choices and
// the pointing hand count from the step the round was played in.
void MIEndMenu::StartAfterAnimation() {
    Random& random = Services::Get().Rng();
    tutorialStepTaken = false;
    if (hasWin) {
        if (!fromLevels) {
            GaugeManager->FillGauge(nbPoints);
            // The index is used directly, so winFXName must hold at least one name; the same goes
            // for loseFXName below.
            const int index = random.Range(0, static_cast<int>(winFXName.size()));
            FXGo = FXManager::LaunchFXStatic(winFXName[static_cast<std::size_t>(index)],
                                             *WinTopContainer, FXManager::Side::TOP, true,
                                             FXManager::RenderQueueMode::InFront, TipsLabel);
        } else {
            // Nothing is filled in this case, so the gauge does not call back and the buttons are
            // brought in from here. The loss branch below does the same, its gauge having been
            // given no callback.
            GaugeFinishedAction();
        }
        InitParticleSystem();
        UnlockNextLevel();
    }
    InitializeButton();
    if (hasWin && stillInTuto) {
        // True on the step before the last: with 10 steps, at index 8. InitializeButton tests the
        // same step to offer the tutorial's end, so here the step is left where it is and
        // PreEndTutorial runs instead.
        if (TutorialGuide::Current().StepCount() ==
            TutorialGuide::Current().CurrentStepIndex() + 2) {
            TutorialGuide::Current().PreEndTutorial();
        } else {
            TutorialGuide::Current().NextStepIndex();
            tutorialStepTaken = true;
            // A replayed tutorial adds no points: the fill ended at once, before the step
            // moved on, so the secret word's panel is shown now.
            if (!GaugeManager->IsFilling() &&
                TutorialGuide::Current().CurrentStepIndex() == QuizzCount() + 2) {
                ShowSecretWordPanel();
            }
        }
    }
    if (!hasWin) {
        const int index = random.Range(0, static_cast<int>(loseFXName.size()));
        FXGo = FXManager::LaunchFXStatic(loseFXName[static_cast<std::size_t>(index)],
                                         *looseTopContainer, FXManager::Side::TOP, true,
                                         FXManager::RenderQueueMode::InFront, oups);
        GaugeFinishedAction();
    }
}

// Opens the next level when exactly two clues of this one have been found, outside the tutorial
// and not on a visit with fromLevels. messageShown makes it happen once per level, and it is set
// before the save so that it is stored with the unlock.
void MIEndMenu::UnlockNextLevel() {
    SequenceDatas* save = LevelSave();
    ProgressionDatas* progression = LevelsLoader::ProgressionSave();
    const LevelDesign* content = LevelsLoader::LD;
    if (stillInTuto || save == nullptr || progression == nullptr || content == nullptr ||
        fromLevels || save->messageShown || save->CanDisplaySecret() > 1 ||
        save->NbClueSucceeded() != 2) {
        return;
    }
    const int level = save->numSequence;
    // The last level has nothing after it: with 10 sequences, index 9 stops here.
    if (static_cast<int>(content->sequences.size()) == level + 1) {
        return;
    }
    progression->ChangeSequenceState(level + 1, false);
    // Fetched again after the progression changed, so the flag is not written through a pointer
    // taken before the change. For index 3, the state of index 4 changes and the message reads
    // "Niveau 5".
    save = LevelSave();
    save->messageShown = true;
    ShinyAlert(LevelUnlockedText(level + 2), Theme::JOYEUX, "COMPRIS");
    SaveProgression();
}

// The gauge's callback at the end of a fill, also called directly when there is no fill. With
// nothing to add it can run inside FillGauge, before InitializeButton has bound the next button,
// so it must not count on that binding.
void MIEndMenu::GaugeFinishedAction() {
    buttonFade->ResetToBeginning();
    AudioManager::PlaySound(SoundID::OS_02_BUTTON_FADE);
    buttonFade->PlayForward();
    buttonColorTween->SetEnabled(false);
    if (!stillInTuto) {
        return;
    }
    leaveFade->PlayForward();
    if (TutorialGuide::Current().CurrentStepIndex() == QuizzCount() + 2 && hasWin) {
        ShowSecretWordPanel();
    }
}

void MIEndMenu::ShowSecretWordPanel() {
    // Once the step has moved on for this visit: a fill that ends before (one with nothing to
    // add) would show it a round early.
    if (!tutorialStepTaken) {
        return;
    }
    TutorialGuide::Current().ShowOverlay(SECRET_WORD_PANEL);
    VideoClipHandler::PlayVideo(Theme::NEUTRE);
}

void MIEndMenu::SetNextLabel(const std::string& label, bool keyShown) {
    nextLabel->SetText(label);
    KeyNextButton->SetActive(keyShown);
}

// Adds an action without removing the previous one. InitializeButton and AdsManager_OnAdWatched
// clear the event first, so that one press runs one action.
void MIEndMenu::BindNext(std::function<void()> action) {
    nextButton->OnPress().Add(this, std::move(action));
}

// Chooses the next button's single label and action. A level-up comes first, in or out of the
// tutorial, so the gift is not skipped. Tables and indices are captured by value now, so the press
// acts on the round that just ended even if the current round changes. Outside the tutorial the
// order is gift, back to the levels, next clue, replay.
void MIEndMenu::InitializeButton() {
    nextButton->OnPress().Clear();
    FTUELeaveObject->SetLocalScale(Vec2{0, 1});
    const bool tutorial = stillInTuto;
    const bool levelUp = GaugeManager->willLevelUp;
    const int index = LevelsLoader::CurrentRoundIndex;
    const SequenceDatas* save = LevelSave();
    const int next = save != nullptr ? save->NextClueRoundUncompleted(index) : -1;
    const RoundType roundType =
        LevelsLoader::CurrentRoundPattern.IsQuizz() ? RoundType::QUIZZ : RoundType::CLUE;

    // The gift screen learns here where to go afterwards: to clue round next, or, with -1, to the
    // end of the level's clues. Each call draws a gift, and it is called only on a level-up.
    const auto giftTable = [next] {
        ParameterTable table;
        if (next == -1) {
            table = {{params::NEED_TO_REBUILD_RING, false},
                     {params::ROUND_TYPE, RoundType::CLUE},
                     {params::END, true}};
        } else {
            table = {
                {params::INDEX, next}, {params::ROUND_TYPE, RoundType::CLUE}, {params::END, false}};
        }
        table[params::CADEAU_NAME] = RewardManager::GetRewardBonus("gift");
        return table;
    };
    const auto openGift = [this](ParameterTable table, std::function<void()> before) {
        // Kept so that a secret word proposed before the gift is opened can pass on the same gift
        // instead of drawing another.
        lastGiftTable = table;
        BindNext([this, table, before] {
            if (before) {
                before();
            }
            ShowCadeauMenu(table);
        });
    };
    const ParameterTable backTable{{params::NEED_TO_REBUILD_RING, false}};

    if (!tutorial) {
        if (levelUp) {
            SetNextLabel(OPEN_GIFT, false);
            openGift(giftTable(), nullptr);
        } else if (fromLevels || next == -1) {
            SetNextLabel(BACK_TO_LEVELS, false);
            BindNext([this, backTable] { GoToChoseLevel(backTable); });
        } else if (hasWin) {
            // next differs from -1 here, which also means save is not null. A round already in the
            // PLAY state needs no key; another one shows the key, which GoToNextLevel will spend.
            const bool open =
                save->clueListUnlocked[static_cast<std::size_t>(next)] == RoundState::PLAY;
            SetNextLabel(open ? NEXT_CLUE : NEXT_CLUE_WITH_KEY, !open);
            const ParameterTable table{{params::INDEX, next}, {params::ROUND_TYPE, roundType}};
            BindNext([this, table] { GoToNextLevel(table); });
        } else {
            SetNextLabel(REPLAY, false);
            const ParameterTable table{{params::INDEX, index}, {params::ROUND_TYPE, roundType}};
            BindNext([this, table] { GoToNextLevel(table); });
        }
        return;
    }
    TutorialGuide& guide = TutorialGuide::Current();
    const int step = guide.CurrentStepIndex();
    const int stepCount = guide.StepCount();
    // The first two clue rounds' ends show the way on with the hand.
    const bool pointed = step == QuizzCount() || (!levelUp && step == QuizzCount() + 1);
    if (levelUp) {
        SetNextLabel(OPEN_GIFT, false);
        // The tutorial moves on only when a clue round is left to play after the gift.
        openGift(giftTable(), [next] {
            if (next != -1) {
                TutorialGuide::Current().GoToNextStep();
            }
            TutorialGuide::Current().HideHand();
        });
    } else if (step == stepCount - 2 && hasWin) {
        SetNextLabel(END_TUTORIAL, false);
        BindNext([this] {
            if (AlertManager::instance != nullptr) {
                AlertManager::instance->SingleAnswerAlertShiny(
                    TutorialGuide::FINISHED_TEXT, Theme::JOYEUX,
                    ButtonAction([this] { EndTuto(); }, "OK"));
            }
        });
    } else if (step == stepCount - 2) {
        SetNextLabel(REPLAY, false);
        const ParameterTable table{{params::INDEX, index}, {params::ROUND_TYPE, RoundType::CLUE}};
        BindNext([this, table] {
            TutorialGuide::Current().HideHand();
            GoToNextLevel(table);
        });
    } else if (hasWin) {
        SetNextLabel(NEXT_CLUE_WITH_KEY, true);
        // The tutorial plays its clue rounds in order, so the index after this one is used, not
        // the next uncompleted round.
        const ParameterTable table{{params::INDEX, index + 1},
                                   {params::ROUND_TYPE, RoundType::CLUE}};
        BindNext([this, table] {
            TutorialGuide::Current().HideHand();
            TutorialGuide::Current().GoToNextStep();
            GoToNextLevel(table);
        });
    } else {
        SetNextLabel(REPLAY, false);
        const ParameterTable table{{params::INDEX, index}, {params::ROUND_TYPE, RoundType::CLUE}};
        BindNext([this, table] {
            TutorialGuide::Current().HideHand();
            GoToNextLevel(table);
        });
    }
    if (pointed && step != stepCount - 2) {
        guide.PointHandAt(*nextButton);
    }
}

// Both parameters are taken by value, so they live in the routine's own frame until the wait ends.
// References could point to objects gone by then.
Routine MIEndMenu::WaitBeforeGoTo(double timeToWait, std::function<void()> action) {
    co_await wait(timeToWait);
    action();
}

void MIEndMenu::GoAfterWait(double timeToWait, std::function<void()> action) {
    StartRoutine(WaitBeforeGoTo(timeToWait, std::move(action)));
}

// Checks in order: the tutorial goes through at no cost, then a life is needed, then a valid
// index, then an open round or a key. A life is required even for a round already open, though
// none is taken here. After a rewarded video the next button calls this again with the same table,
// so the checks run afresh.
void MIEndMenu::GoToNextLevel(const ParameterTable& hash) {
    if (stillInTuto) {
        ConfirmUseKey(hash);
        return;
    }
    if (RemainingLife() < 1) {
        if (AlertManager::instance != nullptr) {
            AlertManager::instance->ShortageAlert(
                NO_LIFE_CLUE, ShortageType::Life, Theme::TRISTE,
                ButtonAction([this, hash] { WatchAdAndCloseAlert(1, hash); }, "+1 VIE"),
                ButtonAction([this] { BackToScreen(); }, "FERMER"));
        }
        Log::Info("You don't have enough life to unlock this level");
        return;
    }
    SequenceDatas* save = LevelSave();
    // A missing index becomes -1 and is turned away with those past the end of the list.
    const int index = GetParameter<int>(hash, params::INDEX).value_or(-1);
    if (save == nullptr || index < 0 || index >= static_cast<int>(save->clueListUnlocked.size())) {
        return;
    }
    if (save->clueListUnlocked[static_cast<std::size_t>(index)] == RoundState::PLAY) {
        SaveProgression();
        GoAfterWait(0, [hash] {
            NavigationManager::GoToNextMenuStatic(menus::RULES_MENU, Side::TOP, hash);
        });
        return;
    }
    if (PlayerManager::instance != nullptr && PlayerManager::instance->RemainingKey() >= 1) {
        UseKey(hash);
        return;
    }
    if (AlertManager::instance != nullptr) {
        AlertManager::instance->ShortageAlert(
            NO_KEY_CLUE, ShortageType::Key, Theme::TRISTE,
            ButtonAction([this, hash] { WatchAdAndCloseAlert(0, hash); }, "+1 CLÉ"),
            ButtonAction([this] { BackToScreen(); }, "FERMER"));
    }
    Log::Info("You don't have enough key to unlock this level");
}

// Needs a player manager and at least one key; GoToNextLevel checks both just before.
void MIEndMenu::UseKey(const ParameterTable& hash) {
    PlayerManager::instance->TryConsumeKey(1, "game");
    ConfirmUseKey(hash);
}

// The shared end of the paid and the tutorial paths: opens the round, saves, and goes to the rules
// screen. For a replayed round already in the PLAY state, the write changes nothing.
void MIEndMenu::ConfirmUseKey(const ParameterTable& hash) {
    SequenceDatas* save = LevelSave();
    const int index = GetParameter<int>(hash, params::INDEX).value_or(-1);
    if (save != nullptr && index >= 0 && index < static_cast<int>(save->clueListUnlocked.size())) {
        save->clueListUnlocked[static_cast<std::size_t>(index)] = RoundState::PLAY;
    }
    SaveProgression();
    GoAfterWait(
        0, [hash] { NavigationManager::GoToNextMenuStatic(menus::RULES_MENU, Side::TOP, hash); });
    if (AlertManager::instance != nullptr) {
        AlertManager::instance->CloseAlert(true);
    }
}

void MIEndMenu::BackToScreen() {
    if (AlertManager::instance != nullptr) {
        AlertManager::instance->CloseShortageAlert(true);
    }
}

// Earlier handlers are removed first so that repeated requests do not add up to several rewards,
// and the new ones are in place before the request so that an immediate answer is not missed. The
// secret-word keyboard passes no table, as it has no move to resume.
void MIEndMenu::WatchAdAndCloseAlert(int type, const OptionalParameters& hash) {
    StopListeningToVideos();
    AdsManager::OnAdWatched.Add(this, [this](int watchedType, const OptionalParameters& table) {
        AdsManager_OnAdWatched(watchedType, table);
    });
    // The alerts close the shortage and tell the player why; a later video is not this one's.
    AdsManager::OnNoVideo.Add(this, [this](const std::string&) { StopListeningToVideos(); });
    AdsManager::RequestVideo(type, hash);
}

void MIEndMenu::StopListeningToVideos() {
    AdsManager::OnAdWatched.Remove(this);
    AdsManager::OnNoVideo.Remove(this);
}

// Gives the reward, then, when a table came along, binds the next button to the move that was
// short of a life or key. The player still has to press it. Without a table the button keeps its
// action.
void MIEndMenu::AdsManager_OnAdWatched(int type, const OptionalParameters& hash) {
    std::string won;
    if (PlayerManager* player = PlayerManager::instance) {
        if (type == 1) {
            player->AddLife(1, "ads");
            won = "vie";
        } else if (type == 0) {
            player->AddKey(1, "ads");
            won = "clé";
        }
    }
    if (AlertManager::instance != nullptr) {
        AlertManager::instance->CloseShortageAlert(false);
    }
    if (hash) {
        const ParameterTable table = *hash;
        nextButton->OnPress().Clear();
        BindNext([this, table] { GoToNextLevel(table); });
    }
    if (!fromLevels) {
        buttonFade->SetEnabled(false);
        // Puts the fade at its end, so the buttons stand fully shown at once.
        buttonFade->Sample(1);
        buttonColorTween->SetEnabled(false);
    }
    StopListeningToVideos();
    ShinyAlert(endscreen::VideoRewardText(won), Theme::JOYEUX, "OK");
    endscreen::RefreshResources();
}

// Toggles the secret word's keyboard, in clue rounds only. Closing is handled before the check on
// lives, so a player without any can still close it. After a video for a life the keyboard stays
// closed until the next press.
void MIEndMenu::ChangeKeyboardState() {
    if (!LevelsLoader::CurrentRoundPattern.IsClue()) {
        return;
    }
    AudioManager::PlaySound(SoundID::OS_05_KEYBOARD_OPEN);
    if (isOpen) {
        HideKeyboard();
        isOpen = false;
        return;
    }
    if (!stillInTuto && RemainingLife() <= 0) {
        if (AlertManager::instance != nullptr) {
            AlertManager::instance->ShortageAlert(
                NO_LIFE_SECRET, ShortageType::Life, Theme::TRISTE,
                ButtonAction([this] { WatchAdAndCloseAlert(1, std::nullopt); }, "+1 VIE"),
                ButtonAction([this] { BackToScreen(); }, "FERMER"));
        }
        return;
    }
    ShowKeyboard();
    isOpen = true;
}

void MIEndMenu::ReportSecret(int status, bool hasScore) const {
    if (!Services::Installed() || Services::Get().analytics == nullptr) {
        return;
    }
    // Analytics names levels by sequence index, with -1 for the tutorial, whereas the proposal
    // event counts from 1 with 0 for the tutorial. For index 4, this sends "Level4" and the
    // proposal event sends 5.
    const int level = stillInTuto ? -1 : LevelsLoader::CurrentSequence.numSequence;
    Services::Get().analytics->ProgressionEvent(static_cast<ProgressionStatus>(status),
                                                "Level" + std::to_string(level), "Secret", "",
                                                wordsDiscovered, hasScore);
}

void MIEndMenu::ShowKeyboard() {
    ReportSecret(static_cast<int>(ProgressionStatus::Start), false);
    // minimumCasePercent is the floor: however strong the shrink asked for, the boxes get no
    // smaller a share than that.
    letterBoxes->ShrinkBoxes(
        std::max(percentShrinkForKeyboard / 100, letterBoxes->minimumCasePercent));
    secretLabel->SetText(SECRET_OPEN);
    // The keyboard takes the bottom of the screen, where the gauge and the next button stand.
    gaugeCard->SetActive(false);
    buttonPanel->SetActive(false);
    KeyboardPanel->SetActive(true);
    if (VirtualKeyBoardManager* keyboard = Keyboard(KeyboardPanel)) {
        keyboard->Init();
        keyboard->CleanKeyboard();
    }
    // Removed before being added, so one submission is handled once even if the last keyboard was
    // put away by ResetKeyboard, which leaves the handler in place.
    VirtualKeyBoardManager::OnSubmitKeyboardValue.Remove(this);
    VirtualKeyBoardManager::OnSubmitKeyboardValue.Add(this, [this](const std::string& value) {
        VirtualKeyBoardManager_OnSubmitKeyboardValue(value);
    });
}

// Undoes ShowKeyboard's layout and subscription. It leaves isOpen to its caller,
// ChangeKeyboardState.
void MIEndMenu::HideKeyboard() {
    letterBoxes->UnShrinkBoxes();
    secretLabel->SetText(SECRET_CLOSED);
    if (VirtualKeyBoardManager* keyboard = Keyboard(KeyboardPanel)) {
        keyboard->Disable();
    }
    KeyboardPanel->SetActive(false);
    gaugeCard->SetActive(true);
    buttonPanel->SetActive(true);
    VirtualKeyBoardManager::OnSubmitKeyboardValue.Remove(this);
}

// Judges a proposal and routes its result. Without a level-up the secret-word end opens directly;
// with one, the gift screen comes first and carries the result in its table. Outside the tutorial
// a wrong answer costs a life on either route. The reward is set before the change of screen.
void MIEndMenu::VirtualKeyBoardManager_OnSubmitKeyboardValue(const std::string& valueSubmitted) {
    SequenceDatas* save = LevelSave();
    const SecretQuestion* secret = save != nullptr && LevelsLoader::LD != nullptr
                                       ? LevelsLoader::LD->FindSecretWord(save->secretWordId)
                                       : nullptr;
    if (save == nullptr || secret == nullptr) {
        return;
    }
    const std::string proposal = text::ToUpper(valueSubmitted);
    const std::string word = text::ToUpper(secret->motSecret);
    // Both words are upper-cased, so case does not matter, and near misses up to ACCEPTED_DISTANCE
    // pass. An exact match passes whatever distance returns.
    const bool accepted =
        AutoCorrect::distance(proposal, word) <= ACCEPTED_DISTANCE || proposal == word;
    const int level = stillInTuto ? 0 : LevelsLoader::CurrentSequence.numSequence + 1;
    const int secretWordId = secret->secretWordId;

    if (GaugeManager->willLevelUp) {
        ParameterTable table{{params::INDEX, LevelsLoader::CurrentRoundIndex}};
        if (accepted) {
            save->isDone = true;
            RewardManager::SetCurrentRewardSecret(wordsDiscovered);
            ReportSecret(static_cast<int>(ProgressionStatus::Complete), true);
        } else {
            ReportSecret(static_cast<int>(ProgressionStatus::Fail), true);
            if (!stillInTuto && PlayerManager::instance != nullptr) {
                PlayerManager::instance->LooseLife();
            }
        }
        // The gift screen then opens the secret-word end with the proposal's result.
        table[params::HAS_WIN] = accepted;
        table[params::STILL_IN_TUTO] = stillInTuto;
        table[params::MS_MENU] = true;
        table[params::ROUND_TYPE] = RoundType::CLUE;
        table[params::END] = false;
        // Uses the gift InitializeButton drew for this level-up; a new draw is made only if none
        // was kept.
        table[params::CADEAU_NAME] = lastGiftTable.contains(params::CADEAU_NAME)
                                         ? lastGiftTable[params::CADEAU_NAME]
                                         : ParameterValue(RewardManager::GetRewardBonus("gift"));
        lastGiftTable = table;
        // The event receives the text as the player typed it, not the upper-cased form used for
        // the comparison.
        APIManager::SecretWordPropositionEvent(level, accepted ? 1 : 0, valueSubmitted,
                                               secretWordId);
        ShowCadeauMenu(table);
    } else if (accepted) {
        save->isDone = true;
        RewardManager::SetCurrentRewardSecret(wordsDiscovered);
        const ParameterTable table{{params::HAS_WIN, true}, {params::STILL_IN_TUTO, stillInTuto}};
        ReportSecret(static_cast<int>(ProgressionStatus::Complete), true);
        NavigationManager::GoToNextMenuStatic(menus::MS_END_MENU, Side::TOP, table,
                                              {menus::CADEAU_WIN_MENU});
        APIManager::SecretWordPropositionEvent(level, 1, valueSubmitted, secretWordId);
        if (stillInTuto) {
            TutorialGuide::Current().GoToNextStep();
        }
    } else {
        const ParameterTable table{{params::HAS_WIN, false}, {params::STILL_IN_TUTO, stillInTuto}};
        ReportSecret(static_cast<int>(ProgressionStatus::Fail), true);
        if (!stillInTuto && PlayerManager::instance != nullptr) {
            PlayerManager::instance->LooseLife();
        }
        NavigationManager::GoToNextMenuStatic(menus::MS_END_MENU, Side::TOP, table,
                                              {menus::CADEAU_WIN_MENU});
        APIManager::SecretWordPropositionEvent(level, 0, valueSubmitted, secretWordId);
    }
    // Common to the outcomes above: the text is cleared and the handler dropped, so one opening of
    // the keyboard gives one judged proposal.
    if (VirtualKeyBoardManager* keyboard = Keyboard(KeyboardPanel)) {
        keyboard->CleanKeyboard();
        keyboard->Disable();
    }
    VirtualKeyBoardManager::OnSubmitKeyboardValue.Remove(this);
}

void MIEndMenu::ShowCadeauMenu(const ParameterTable& hash) {
    // ChangeKeyboardState is a toggle: called with the keyboard closed, it would open it, so
    // isOpen is checked first.
    if (isOpen) {
        ChangeKeyboardState();
    }
    GoToShowCadeauMenu(hash);
}

void MIEndMenu::GoToShowCadeauMenu(const ParameterTable& hash) {
    GoAfterWait(GIFT_WAIT_SECONDS, [this, hash] {
        NavigationManager::GoToNextMenuStatic(menus::CADEAU_WIN_MENU_INDICE, *screenFade, hash);
        AudioManager::PlaySound(SoundID::OS_17_WOOSH_TO_ENDGAME);
        AudioManager::PlaySound(SoundID::SM_09_GIFT_ENDGAME);
    });
}

void MIEndMenu::GoToChoseLevel(const ParameterTable& hash) {
    GoAfterWait(0, [this, hash] {
        if (VirtualKeyBoardManager* keyboard = Keyboard(KeyboardPanel)) {
            keyboard->Disable();
            keyboard->CleanKeyboard();
        }
        NavigationManager::GoToNextMenuStatic(menus::CHOSE_LEVEL_MENU, Side::BOTTOM, hash);
    });
}

// The resource bar's press is ignored until the tutorial has ended and, without fromLevels, until
// the button panel is fully opaque. This keeps the player from leaving while the gauge fills.
void MIEndMenu::GoBackToLevelListFromNormalButton() {
    if (!PlayerManager::HasEndedTuto()) {
        return;
    }
    if (buttonPanel->Alpha() < 1 && !fromLevels) {
        return;
    }
    GoBackToLevelList();
}

void MIEndMenu::GoBackToLevelList() {
    // stillInTuto can be true here even after the tutorial has ended, when Init's parameter asked
    // for it. Leaving then goes through the closing alert, whose button ends the tutorial.
    if (!stillInTuto) {
        GoToChoseLevel({{params::NEED_TO_REBUILD_RING, false}});
    } else if (AlertManager::instance != nullptr) {
        AlertManager::instance->SingleAnswerAlertShiny(TutorialGuide::FINISHED_TEXT, Theme::JOYEUX,
                                                       ButtonAction([this] { EndTuto(); }, "OK"));
    }
    if (VirtualKeyBoardManager* keyboard = Keyboard(KeyboardPanel)) {
        keyboard->Disable();
        keyboard->CleanKeyboard();
    }
    VirtualKeyBoardManager::OnSubmitKeyboardValue.Remove(this);
}

void MIEndMenu::EndTuto() {
    endscreen::CloseShiny();
    TutorialGuide::Current().EndTutorial();
}

// Stops what the visit started: the gift's glow, the particles, the launched effect and the button
// fade, which is rewound so the next opening does not begin with the buttons already shown.
void MIEndMenu::CloseAfterAnimation() {
    Menu::CloseAfterAnimation();
    // Drawn titles stay as shown, so other screens' announcements draw no new ones here.
    endscreen::Freeze(*winTitle);
    endscreen::Freeze(*looseTitle);
    KeyboardPanel->SetActive(false);
    GaugeManager->ResetCadeauTween();
    if (myParticleSystem != nullptr) {
        myParticleSystem->SetActive(false);
    }
    FXManager::StopFXStatic(FXGo, true);
    buttonFade->SetEnabled(false);
    buttonFade->ResetToBeginning();
}

Widget* MIEndMenu::GiftFlashTarget() const {
    // The gift screen carried as an overlay stays out of sight until it opens: the gauge's own
    // gift flashes.
    return giftIcon;
}

} // namespace tavik
