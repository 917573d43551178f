/*
 * Runs the screen shown after a quiz round, from the result to the way out. Init reads the round's
 * table, picks the win or loss panel and rewinds the fades; StartAfterAnimation then fills the
 * gauge, launches the effect and moves the tutorial on, relying on the hasWin, nbPoints and
 * currentBonusName that Init left. InitializeNextButton gives the next button its label and action
 * from the tutorial step, the gauge's level-up and the round's place in the sequence. The button
 * fades in when the gauge finishes on a win, or directly on a loss. Leaving goes through
 * GoAfterWait, and a shortage of lives detours through an alert and a rewarded video.
 */
#include "outcomes/MQEndMenu.h"

#include "content/LevelsLoader.h"
#include "outcomes/EndScreenParts.h"
#include "outcomes/GaugeXPManager.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/ColorTween.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/ProgressBar.h"
#include "platform/engine/ScaleTween.h"
#include "platform/engine/Sprite.h"
#include "platform/store/PreferenceStore.h"
#include "presentation/AudioManager.h"
#include "presentation/FXManager.h"
#include "presentation/VideoClipHandler.h"
#include "progression/PlayerManager.h"
#include "progression/PreferenceKeys.h"
#include "services/AdsManager.h"
#include "services/GameInfo.h"
#include "services/LocalizedLabel.h"
#include "services/RewardManager.h"
#include "services/TranslationManager.h"
#include "services/TranslationManagerTerms.h"
#include "shell/AlertManager.h"
#include "shell/MenuNames.h"
#include "shell/NavigationManager.h"
#include "shell/TutorialGuide.h"

namespace tavik {
namespace {

using Theme = VideoClipHandler::Theme;
using endscreen::ShinyAlert;
using endscreen::TutorialReplayed;

void Announce(std::string_view parameter) {
    TranslationManager::TranslationParamUpdated(std::string(parameter));
}

} // namespace

// currentMenu is read from WinObject, so it is set after the panels are built. It stands on the
// win panel until Init chooses by the result.
MQEndMenu::MQEndMenu(std::string name, const Localization& localization)
    : Menu(std::move(name)), kit(localization) {
    BuildBackground();
    BuildWinPanel();
    BuildLoosePanel();
    BuildGauge();
    BuildButtons();
    BuildResourceBar();
    currentMenu = WinObject;
}

// The video events are static and their listeners capture this screen, so they must be removed
// before it goes.
MQEndMenu::~MQEndMenu() {
    StopListeningToVideos();
}

const std::string& MQEndMenu::NextButtonLabel() const {
    return nextLabel->Text();
}

void MQEndMenu::RefreshResources() {
    endscreen::RefreshResources();
}

// Prepares a visit before anything moves. The same screen serves many rounds, so whatever an
// earlier visit left behind (fades, press listeners, level-up flags, prize) is reset here. A table
// without HAS_WIN counts as a loss.
void MQEndMenu::Init(const OptionalParameters& hash) {
    // GoToShowCadeauMenu hands this fade to the switch to the gift screen, so it is rewound before
    // the screen is used again.
    screenFade->ResetToBeginning();
    VideoClipHandler::ResetVideo();
    SetParameters();

    GaugeManager->hasLevelUp = false;
    GaugeManager->willLevelUp = false;
    hasWin = GetParameter<bool>(hash, params::HAS_WIN).value_or(false);

    buttonFade->SetEnabled(false);
    buttonFade->ResetToBeginning();
    // BindNext adds its listener without clearing first, so an action left from the last visit
    // would run beside the new one.
    buttonNext->OnPress().Clear();

    const bool tutorialEnded = PlayerManager::HasEndedTuto();
    for (const auto& [label, term] : gameStateLabels) {
        label->SetTerm(term);
    }
    if (hasWin) {
        Announce(TranslationManager::WIN_TITLE);
        WinObject->SetActive(true);
        LooseObject->SetActive(false);
        currentMenu = WinObject;
        const Question* question = LevelsLoader::CurrentQuestion();
        tipsLabel->SetText(question != nullptr ? question->roundTips : "");
        answerLabel->SetText(question != nullptr ? question->roundAnswer : "");
        // A replayed tutorial earns nothing, whatever the table says, and missing points count as
        // 0.
        nbPoints = TutorialReplayed() ? 0 : GetParameter<int>(hash, params::POINTS).value_or(0);
        // The callback is what brings the next button in on a win. The loss branch passes none,
        // and ShowNextButton does that work instead.
        GaugeManager->InitGauge(
            cadeauProgressBar, [this] { GaugeFinishedAction(); }, GiftFlashTarget());
    } else {
        Announce(TranslationManager::LOOSE_TITLE);
        nbPoints = 0;
        GaugeManager->InitGauge(cadeauProgressBar, nullptr, nullptr);
        LooseObject->SetActive(true);
        WinObject->SetActive(false);
        currentMenu = LooseObject;
        // Built again for this round's question; nothing to tell without one.
        looseAnswer->Shown().SetActive(LevelsLoader::CurrentQuestion() != nullptr);
        looseAnswer->SetTerm(terms::MQ_END_MENU_LOOSE_ANSWER);
        // A reason in the table is shown as it stands; without one, the title's term depends on
        // whether the tutorial has ended.
        if (const auto reason = GetParameter<std::string>(hash, params::LOSE_REASON)) {
            looseTitle->ShowText(*reason);
        } else {
            looseTitle->SetTerm(tutorialEnded ? terms::END_MENU_LOOSE_TITLE
                                              : terms::END_MENU_LOOSE_TITLE_LOSE);
        }
    }

    // A horizontal scale of 0 leaves the button without width, so playing its fade is not enough
    // to bring it into view.
    ButtonEndFTUE->SetLocalScale(Vec2{0, 1});
    if (tutorialEnded || hasWin) {
        endFtueFade->ResetToBeginning();
    } else {
        endFtueFade->Sample(1);
    }
    if (closeMenuButton != nullptr) {
        closeMenuButton->SetActive(tutorialEnded);
    }

    // Rewound for both results, but StartAfterAnimation plays them forward on a win only.
    for (AlphaTween* fade : {winLabelTweenAlpha, tipsLabelTweenAlpha, answerLabelTweenAlpha}) {
        fade->ResetToBeginning();
    }

    if (hasWin) {
        currentBonusName = RewardManager::CurrentReward().name;
        InitializePrize(currentBonusName);
    } else {
        currentBonusName.clear();
    }
    RefreshResources();
}

// The name comes by value because the loop replaces it; currentBonusName keeps the reward's own
// name. An empty name means nothing was won.
void MQEndMenu::InitializePrize(std::string bonusName) {
    // BONUS stands for a draw rather than a prize. The draw can give BONUS again, so it is
    // repeated until another name comes out.
    while (bonusName == RewardManager::BONUS) {
        bonusName = RewardManager::GetRewardBonus("game");
    }
    prizeSprite->SetSpriteName(GameInfo::GetBonusSpriteName(bonusName));
    prizeSprite->SetAspectRatio(prizeSprite->SourceAspect());
    prizeSprite->SetHeight(prizeSprite->Height());
    // Tested before the non-empty case, which a two-key name would also meet and then show "+1"
    // instead of "+2".
    if (bonusName.find(RewardManager::TWO_KEYS) != std::string::npos) {
        prizeCount->SetText("+2");
        prizeSprite->SetAlpha(1);
        prizeSentence->SetTerm(terms::MS_END_MENU_WIN_SOMETHING);
    } else if (!bonusName.empty()) {
        prizeCount->SetText("+1");
        prizeSprite->SetAlpha(1);
        prizeSentence->SetTerm(terms::MS_END_MENU_WIN_SOMETHING);
    } else {
        prizeSprite->SetSpriteName("");
        prizeSprite->SetAlpha(0);
        // The empty count also tells StartAfterAnimation that there is no prize to pop.
        prizeCount->SetText("");
        prizeSentence->SetTerm(terms::MS_END_MENU_WIN_NOTHING);
    }
    // Held at its start here; StartAfterAnimation plays it once the screen is in place.
    auto* pop = prizeSprite->GetComponent<ScaleTween>();
    pop->SetEnabled(false);
    pop->ResetToBeginning();
}

void MQEndMenu::StartAfterAnimation() {
    Random& random = Services::Get().Rng();
    // Cleared before FillGauge, which may finish at once and call GaugeFinishedAction. While this
    // is false that call leaves the tutorial panel alone, since the step has not moved on yet.
    tutorialStepTaken = false;
    if (hasWin) {
        // The fill comes before InitializeNextButton, which reads the willLevelUp that Init set to
        // false.
        GaugeManager->FillGauge(nbPoints);
        // The button is set up with the step the round was played in, so this must stay ahead of
        // NextStepIndex below.
        InitializeNextButton();
        if (!PlayerManager::HasEndedTuto()) {
            endFtueFade->ResetToBeginning();
            TutorialGuide::Current().NextStepIndex();
            tutorialStepTaken = true;
            // A replayed tutorial adds no points: the fill ended at once, before the step
            // moved on, so the step's panel is shown now.
            const int step = TutorialGuide::Current().CurrentStepIndex();
            if (!GaugeManager->IsFilling() && (step == 1 || step == 2)) {
                VideoClipHandler::PlayVideo(Theme::NEUTRE);
                TutorialGuide::Current().DisplayCurrentOverlay();
            }
        }
        for (AlphaTween* fade : {winLabelTweenAlpha, answerLabelTweenAlpha, tipsLabelTweenAlpha}) {
            fade->PlayForward();
        }
        if (!prizeCount->Text().empty()) {
            prizeSprite->GetComponent<ScaleTween>()->PlayForward();
        }
        int index = random.Range(0, static_cast<int>(winFXName.size()));
        // The effect at index 3 is kept for rewards with "key" in their name. For others that draw
        // falls back to index 0, which then comes up for two of the draws.
        if (index == 3 && currentBonusName.find("key") == std::string::npos) {
            index = 0;
        }
        FXGo = FXManager::LaunchFXStatic(winFXName[static_cast<std::size_t>(index)],
                                         *winTopContainer, FXManager::Side::TOP, true,
                                         FXManager::RenderQueueMode::InFront, tipsLabel);
    } else {
        looseTopContainer->SetAnchor(*looseTopContainer->Parent()->FindAs<Widget>("TopArea"));
        const int index = random.Range(0, static_cast<int>(loseFXName.size()));
        FXGo = FXManager::LaunchFXStatic(loseFXName[static_cast<std::size_t>(index)],
                                         *looseTopContainer, FXManager::Side::TOP, true,
                                         FXManager::RenderQueueMode::InFront, oups);
        InitializeNextButton();
        if (!PlayerManager::HasEndedTuto()) {
            // A loss at step 0 keeps the step, because the button then restarts the first quiz.
            // From a later step the tutorial moves on even after a loss.
            if (TutorialGuide::Current().CurrentStepIndex() != 0) {
                TutorialGuide::Current().NextStepIndex();
            }
            if (TutorialGuide::Current().CurrentStepIndex() == 2) {
                VideoClipHandler::PlayVideo(Theme::NEUTRE);
                TutorialGuide::Current().DisplayCurrentOverlay();
            }
        }
    }
}

// Does nothing on a win, so callers need not test the result: GaugeFinishedAction shows the button
// there, once the gauge is done.
void MQEndMenu::ShowNextButton() {
    if (!hasWin) {
        AudioManager::PlaySound(SoundID::OS_02_BUTTON_FADE);
        buttonFade->PlayForward();
    }
}

// One press, one action: the listener is cleared after it has run, so a second tap during the way
// out does nothing. Whoever keeps the player on the screen has to bind the button again.
void MQEndMenu::BindNext(std::function<void()> action) {
    buttonNext->OnPress().Add(this, [this, action = std::move(action)] {
        action();
        buttonNext->OnPress().Clear();
    });
}

// Replaces whatever was bound and, unlike BindNext, stays bound after a press, so the player can
// try again after another shortage.
void MQEndMenu::BindNextOnly(std::function<void()> action) {
    buttonNext->OnPress().Clear();
    buttonNext->OnPress().Add(this, std::move(action));
}

// Chooses in order: after the tutorial, a level-up comes before the return to the level list, and
// that before the next word. During the tutorial the step decides first, with steps 0 and 5
// treated apart.
void MQEndMenu::InitializeNextButton() {
    const bool tutorialEnded = PlayerManager::HasEndedTuto();
    const int step = TutorialGuide::Current().CurrentStepIndex();
    const bool levelUp = GaugeManager->willLevelUp;
    const int index = LevelsLoader::CurrentRoundIndex;
    const int quizzCount = static_cast<int>(LevelsLoader::CurrentSequence.quizzList.size());
    // With 3 quizzes, indexes 0 and 1 lead on and 2 is the last. The size is cast to int first, so
    // an empty list gives -1 and counts as last instead of wrapping round.
    const bool last = index >= quizzCount - 1;

    // A function rather than a ready table, so a gift is drawn only in the branches that open one.
    // The last round sends END without an INDEX, as no round follows.
    const auto giftTable = [&] {
        ParameterTable table;
        if (last) {
            table = {{params::NEED_TO_REBUILD_RING, false},
                     {params::ROUND_TYPE, RoundType::QUIZZ},
                     {params::END, true}};
        } else {
            table = {{params::INDEX, index + 1},
                     {params::ROUND_TYPE, RoundType::QUIZZ},
                     {params::END, false}};
        }
        table[params::CADEAU_NAME] = RewardManager::GetRewardBonus("gift");
        return table;
    };
    const ParameterTable nextTable{{params::INDEX, index + 1},
                                   {params::ROUND_TYPE, RoundType::QUIZZ}};
    // The table is copied into the listener, so the gift drawn when the button is set up is the
    // one opened on the press.
    const auto openGift = [this](ParameterTable table, bool nextStep) {
        lastGiftTable = table;
        BindNext([this, table, nextStep] {
            if (nextStep) {
                TutorialGuide::Current().GoToNextStep();
            }
            GoToShowCadeauMenu(table);
        });
    };
    const auto nextWord = [this, nextTable](bool nextStep) {
        BindNext([this, nextTable, nextStep] {
            if (nextStep) {
                TutorialGuide::Current().GoToNextStep();
            }
            GoToNextLevel(nextTable);
        });
    };

    if (tutorialEnded) {
        if (levelUp) {
            nextLabel->SetText(OPEN_GIFT);
            EndQuizzNoticeCheck(last);
            openGift(giftTable(), false);
        } else if (last) {
            nextLabel->SetText(BACK_TO_LEVELS);
            EndQuizzNoticeCheck(last);
            ShowNextButton();
            const ParameterTable table{{params::NEED_TO_REBUILD_RING, false}};
            BindNext([this, table] { GoToChoseLevel(table); });
        } else {
            nextLabel->SetText(NEXT_WORD);
            ShowNextButton();
            nextWord(false);
        }
    } else if (step == 0) {
        if (!hasWin) {
            nextLabel->SetText(RESTART);
            AudioManager::PlaySound(SoundID::OS_02_BUTTON_FADE);
            buttonFade->PlayForward();
            BindNext([] { TutorialGuide::Current().RestartQuizz1(); });
        } else if (levelUp) {
            nextLabel->SetText(OPEN_GIFT);
            // Written out instead of using giftTable: at step 0 the table leads on to the next
            // index with END false, whatever the round's place in the sequence.
            openGift({{params::CADEAU_NAME, RewardManager::GetRewardBonus("gift")},
                      {params::INDEX, index + 1},
                      {params::ROUND_TYPE, RoundType::QUIZZ},
                      {params::END, false}},
                     true);
        } else {
            nextLabel->SetText(NEXT_WORD);
            nextWord(true);
        }
    } else if (step == 5) {
        if (!levelUp) {
            nextLabel->SetText(GO_TO_CLUES);
            ShowNextButton();
            BindNext([] { TutorialGuide::Current().GoToNextStep(); });
        } else {
            nextLabel->SetText(OPEN_GIFT);
            ShowNextButton();
            openGift(giftTable(), false);
        }
    } else if (levelUp) {
        nextLabel->SetText(OPEN_GIFT);
        openGift(giftTable(), true);
    } else {
        nextLabel->SetText(NEXT_WORD);
        ShowNextButton();
        nextWord(true);
    }
}

// Tells the player once that there are enough keys for the clues, after the last quiz is won with
// at least KEYS_FOR_CLUES in hand. With fewer keys nothing is stored, so a later win can still
// show it.
void MQEndMenu::EndQuizzNoticeCheck(bool last) {
    if (!last || !hasWin) {
        return;
    }
    auto& store = Services::Get().Store();
    if (store.HasKey(NOTICE_KEY) || PlayerManager::instance == nullptr ||
        PlayerManager::instance->RemainingKey() < KEYS_FOR_CLUES) {
        return;
    }
    // Stored and flushed before the alert opens, so closing the app on the alert does not bring it
    // back. The key's presence is what counts, not its value.
    store.SetString(NOTICE_KEY, "done");
    store.Flush();
    ShinyAlert(ENOUGH_KEYS_NOTICE, Theme::JOYEUX, "OK");
}

void MQEndMenu::GaugeFinishedAction() {
    buttonFade->ResetToBeginning();
    AudioManager::PlaySound(SoundID::OS_02_BUTTON_FADE);
    buttonFade->PlayForward();
    endFtueFade->PlayForward();
    buttonColorTween->SetEnabled(false);
    const int step = TutorialGuide::Current().CurrentStepIndex();
    // Shows the step's panel when the fill outlasted the step change. For a fill that ended at
    // once, StartAfterAnimation shows it.
    if (!PlayerManager::HasEndedTuto() && tutorialStepTaken && (step == 1 || step == 2)) {
        VideoClipHandler::PlayVideo(Theme::NEUTRE);
        TutorialGuide::Current().DisplayCurrentOverlay();
    }
}

// The action is taken by value: the coroutine's frame then owns it across the wait, where a
// reference could outlive the caller's object.
Routine MQEndMenu::WaitBeforeGoTo(double timeToWait, std::function<void()> action) {
    co_await wait(timeToWait);
    action();
}

void MQEndMenu::GoAfterWait(std::function<void()> action) {
    StartRoutine(WaitBeforeGoTo(0, std::move(action)));
}

// Lives are checked here, not spent, and only once the tutorial has ended: a tutorial round starts
// even with 0 lives. With none left the screen stays and the alert offers a video or a way back.
void MQEndMenu::GoToNextLevel(const ParameterTable& hash) {
    PlayerManager* player = PlayerManager::instance;
    if (PlayerManager::HasEndedTuto() && player != nullptr && player->RemainingLife() <= 0) {
        if (AlertManager::instance != nullptr) {
            AlertManager::instance->ShortageAlert(
                NO_LIFE_NEXT_QUIZZ, ShortageType::Life, Theme::TRISTE,
                ButtonAction([this, hash] { WatchAdAndCloseAlert(1, hash); }, "+1 VIE"),
                ButtonAction(
                    [this, hash] {
                        // The press that led here may have come through BindNext, which drops its
                        // listener, so closing the alert must give the button its action back.
                        BindNextOnly([this, hash] { GoToNextLevel(hash); });
                        BackToScreen();
                    },
                    "FERMER"));
        }
        return;
    }
    GoAfterWait(
        [hash] { NavigationManager::GoToNextMenuStatic(menus::RULES_MENU, Side::TOP, hash); });
}

void MQEndMenu::BackToScreen() {
    AudioManager::PlaySound(SoundID::OS_02_BUTTON_FADE);
    buttonFade->PlayForward();
    if (AlertManager::instance != nullptr) {
        AlertManager::instance->CloseShortageAlert(true);
    }
}

// Earlier listeners are dropped first: a second request would otherwise leave two, and one video
// watched would grant its reward twice.
void MQEndMenu::WatchAdAndCloseAlert(int type, const ParameterTable& hash) {
    StopListeningToVideos();
    AdsManager::OnAdWatched.Add(this, [this](int watchedType, const OptionalParameters& table) {
        AdsManager_OnAdWatched(watchedType, table);
    });
    // Heard before the request returns when nothing can show a video.
    AdsManager::OnNoVideo.Add(this, [this, hash](const std::string&) { NoVideoAvailable(hash); });
    AdsManager::RequestVideo(type, hash);
}

void MQEndMenu::StopListeningToVideos() {
    AdsManager::OnAdWatched.Remove(this);
    AdsManager::OnNoVideo.Remove(this);
}

void MQEndMenu::NoVideoAvailable(const ParameterTable& hash) {
    // The alerts close the shortage and tell the player why.
    StopListeningToVideos();
    // Nothing was watched: the button leads on again once a life is back.
    BindNextOnly([this, hash] { GoToNextLevel(hash); });
    buttonFade->PlayForward();
}

// Type 1 grants one life and type 0 one key; another type, or no player, grants nothing and leaves
// the reward's name empty for the notice.
void MQEndMenu::AdsManager_OnAdWatched(int type, const OptionalParameters& hash) {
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
    // The press then goes on to the round that was refused for want of a life. Without a table the
    // button keeps its present binding.
    if (hash) {
        const ParameterTable table = *hash;
        BindNextOnly([this, table] { GoToNextLevel(table); });
    }
    // Puts the button straight at the end of its fade, with no tween left running.
    buttonFade->SetEnabled(false);
    buttonFade->Sample(1);
    StopListeningToVideos();
    ShinyAlert(endscreen::VideoRewardText(won), Theme::JOYEUX, "OK");
    RefreshResources();
}

// This way out uses the screen's own fade, while the rules screen and the level list come in from
// Side::TOP. The sounds wait with the switch so that they start together.
void MQEndMenu::GoToShowCadeauMenu(const ParameterTable& hash) {
    GoAfterWait([this, hash] {
        AudioManager::PlaySound(SoundID::OS_17_WOOSH_TO_ENDGAME);
        AudioManager::PlaySound(SoundID::SM_09_GIFT_ENDGAME);
        NavigationManager::GoToNextMenuStatic(menus::CADEAU_WIN_MENU, *screenFade, hash);
    });
}

void MQEndMenu::GoToChoseLevel(const ParameterTable& hash) {
    GoAfterWait([hash] {
        NavigationManager::GoToNextMenuStatic(menus::CHOSE_LEVEL_MENU, Side::TOP, hash);
    });
}

// Ignored until the tutorial has ended, so the player cannot leave its course from here.
void MQEndMenu::GoBackToLevelList() {
    if (PlayerManager::HasEndedTuto()) {
        GoToChoseLevel({{params::NEED_TO_REBUILD_RING, false}});
    }
}

void MQEndMenu::CloseAfterAnimation() {
    GaugeManager->ResetCadeauTween();
    FXManager::StopFXStatic(FXGo, true);
    // The button's panel carries its alpha, so the button keeps its colours for its states.
    buttonFade->SetEnabled(false);
    buttonFade->ResetToBeginning();
}

Widget* MQEndMenu::GiftFlashTarget() const {
    // The gift screen carried as an overlay stays out of sight until it opens: the gauge's own
    // gift flashes.
    return giftIcon;
}

} // namespace tavik
