// The round screen's outcomes: the typed answer's judgement, the hand-off to the end screen,
// quitting and leaving the app.

#include "content/LevelsLoader.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/engine/Panel.h"
#include "platform/store/PreferenceStore.h"
#include "presentation/AudioManager.h"
#include "presentation/FXManager.h"
#include "progression/MissingObjectError.h"
#include "progression/PlayerManager.h"
#include "progression/PreferenceKeys.h"
#include "progression/ProgressionDatas.h"
#include "round/GamePlayRewardsManager.h"
#include "round/GameplayMenu.h"
#include "round/QuizzRoundStates.h"
#include "services/APIManager.h"
#include "services/GameInfo.h"
#include "services/RewardManager.h"
#include "services/TranslationManager.h"
#include "shell/AutoCorrect.h"
#include "shell/GridAccess.h"
#include "shell/MenuNames.h"
#include "shell/NavigationManager.h"
#include "shell/TutorialGuide.h"
#include "shell/VirtualKeyBoardManager.h"

#include <cmath>
#include <cstdio>

namespace tavik {

namespace {

// Nearest integer, a half going to the even neighbour.
int RoundHalfEven(double value) {
    // The default rounding mode sends 12.5 to 12 and 37.5 to 38, where std::lround would give 13
    // and 38. Gauge percentages pass through here on their way to the reward and the end event, so
    // both round alike.
    return static_cast<int>(std::nearbyint(value));
}

// Up to fifteen significant digits without trailing zeros: 2.0 becomes "2" and 0.25 stays "0.25".
// The longest result, with sign, point and exponent, fits well within the 40 characters.
std::string DistanceText(double distance) {
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", distance);
    return text;
}

// False for any step once the tutorial has ended, whatever index the guide still holds; the guide
// is not even asked then.
bool TutorialStep(int step) {
    return !PlayerManager::HasEndedTuto() && TutorialGuide::Current().CurrentStepIndex() == step;
}

} // namespace

// Judges a typed answer. The result, the reward and the history are all recorded and saved before
// EndLevel moves on to the end screen. A value that arrives when no question is in play is dropped
// before it can touch proposedAnswer, which EndLevel later reports.
void GameplayMenu::VirtualKeyBoardManager_OnSubmitKeyboardValue(const std::string& valueSubmitted) {
    const QuizzQuestion* question = LevelsLoader::CurrentQuizzQuestion();
    if (!IsPlaying() || !hasQuestion || question == nullptr) {
        return;
    }
    proposedAnswer = valueSubmitted;
    if (RewardsManager != nullptr) {
        RewardsManager->StopTimer();
    }
    AudioManager::PlaySound(SoundID::OS_06_KEYBOARD_SUBMIT);

    const double distance = AutoCorrect::distance(proposedAnswer, question->roundAnswer);
    Log::Info("Similarity Index:" + DistanceText(distance));
    // There are two ways to be right: close enough by AutoCorrect's distance, or equal once both
    // texts are in capitals. The second accepts an answer that differs only in case, however large
    // the distance came out.
    const bool accepted = distance <= ACCEPTED_DISTANCE ||
                          text::ToUpper(proposedAnswer) == text::ToUpper(question->roundAnswer);

    SetQuizzRoundResult(accepted ? RoundState::DONE : RoundState::MISS, true);
    // Without a rewards manager the gauge counts as empty. A gauge of 0.125 gives 12.5, which is
    // handed over as 12. The second argument is true when the round has no pattern or its pattern
    // does not use the timer.
    const float gauge = RewardsManager != nullptr ? RewardsManager->GetPercent() : 0;
    const RoundCategory* pattern = LevelsLoader::CurrentRoundPattern.RoundPattern;
    RewardManager::SetCurrentRewardWithPercent(RoundHalfEven(gauge * 100.0),
                                               pattern == nullptr || !pattern->roundUseTimer);
    // Every judged answer is entered in the question history except a miss on the tutorial's step
    // 0. The save below still runs in that case.
    if (!(TutorialStep(0) && !accepted)) {
        if (ProgressionDatas* record = LevelsLoader::ProgressionSave()) {
            record->ChangeQuestionHistoryState(question->id, true);
        }
    }
    if (LevelsLoader::instance != nullptr) {
        LevelsLoader::instance->SaveProgression();
    }
    if (PlayerManager::HasEndedTuto()) {
        ProgressionDatas::OnRoundStatesChanged.Invoke();
    }

    // No reason is given here, so a typed miss reaches the end screen without a LOSE_REASON entry.
    EndLevel(accepted, RewardsManager != nullptr ? RewardsManager->GetNbPoints() : 0, "");
    if (KeyboardPanel != nullptr) {
        if (auto* keyboard = KeyboardPanel->GetComponent<VirtualKeyBoardManager>()) {
            keyboard->Disable();
        }
    }
}

// Ends a round that was played out, won or lost: reports the progression, takes a life on a loss,
// then opens the end screen that suits the round. The first call wins and later ones do nothing.
// QuitGame sets the same flag, so a round ends by one of the two routes and not both.
void GameplayMenu::EndLevel(bool hasWin, int nbPoints, const std::string& reason) {
    // A penalty animation or a second tap can try to end a round that has already ended.
    if (ended) {
        return;
    }
    ended = true;
    if (RewardsManager != nullptr) {
        RewardsManager->StopTimer();
    }
    AudioManager::PlaySound(SoundID::OS_17_WOOSH_TO_ENDGAME);
    if (hasWin) {
        ProgressionEvent(static_cast<int>(ProgressionStatus::Complete), nbPoints, true);
        AudioManager::PlaySound(SoundID::SM_07_WIN_SCREEN);
    } else {
        ProgressionEvent(static_cast<int>(ProgressionStatus::Fail), nbPoints, true);
        AudioManager::PlaySound(SoundID::SM_03_LOOSE_SCREEN);
        if (PlayerManager::instance != nullptr) {
            PlayerManager::instance->LooseLife();
        }
    }

    ParameterTable table;
    table[params::HAS_WIN] = hasWin;
    if (!reason.empty()) {
        table[params::LOSE_REASON] = reason;
    }
    // The tutorial is being replayed when it is not ended now but the store remembers that it once
    // was. Such a round shows 0 points on the end screen, although ProgressionEvent above has
    // already had the real nbPoints. Without an installed store it counts as a first run.
    const bool replayingTutorial = !PlayerManager::HasEndedTuto() && Services::Installed() &&
                                   Services::Get().store != nullptr &&
                                   Services::Get().Store().HasKey(prefs::HAS_ENDED_TUTO_ONCE);
    table[params::POINTS] = replayingTutorial ? 0 : nbPoints;
    TranslationManager::TranslationParamUpdated("ANSWER");

    if (VirtualKeyBoardManager::instance != nullptr) {
        VirtualKeyBoardManager::instance->Disable();
        VirtualKeyBoardManager::OnSubmitKeyboardValue.Remove(this);
    }

    if (LevelsLoader::CurrentRoundPattern.IsQuizz()) {
        // Only the first two tutorial steps name an overlay; in any other round the table goes out
        // without OVERLAY_NAME. It has to be filled before the navigation call below, which
        // receives it.
        if (TutorialStep(0)) {
            table[params::OVERLAY_NAME] = std::string("FTUEStepGlobalScoreBar");
        } else if (TutorialStep(1)) {
            table[params::OVERLAY_NAME] = std::string("FTUEStepKey");
        }
        NavigationManager::GoToNextMenuStatic(menus::MQ_END_MENU, Side::TOP, table,
                                              {menus::CADEAU_WIN_MENU, menus::FTUE_OVERLAY_MENU});
        TutorialGuide::Current().SetOverlayParams(table);
    } else {
        NavigationManager::GoToNextMenuStatic(
            menus::MI_END_MENU, Side::TOP, table,
            {menus::CADEAU_WIN_MENU_INDICE, menus::FTUE_OVERLAY_MENU});
    }
    const float gauge = RewardsManager != nullptr ? RewardsManager->GetPercent() : 0;
    APIManager::EndGameEvent(hasWin ? 1 : 0, RoundHalfEven(gauge * 100.0), proposedAnswer);
}

// Leaves a round by choice or because the app was left, and counts it as lost. It does nothing
// during the tutorial, when another menu is current, or when the round has already ended, so a
// late call cannot cost a second life.
void GameplayMenu::QuitGame() {
    NavigationManager* navigation = NavigationManager::instance;
    if (!PlayerManager::HasEndedTuto() || navigation == nullptr ||
        navigation->CurrentMenuName() != menus::GAMEPLAY_MENU || ended) {
        return;
    }
    if (RewardsManager != nullptr) {
        RewardsManager->StopTimer();
    }
    if (VirtualKeyBoardManager::instance != nullptr) {
        VirtualKeyBoardManager::instance->Disable();
    }
    VirtualKeyBoardManager::OnSubmitKeyboardValue.Remove(this);
    // Set before any navigation, so that a later EndLevel or QuitGame for this round returns at
    // once.
    ended = true;

    if (playing && !hasQuestion) {
        // Nothing could be played: leaving costs nothing.
        NavigationManager::GoToNextMenuStatic(menus::CHOSE_LEVEL_MENU, Side::BOTTOM, std::nullopt);
        return;
    }

    const bool quizz = LevelsLoader::CurrentRoundPattern.IsQuizz();
    // A snapshot of what the steps below depend on, taken before they run; a null object is listed
    // without a value. The names match those given to RequireObject, so keep the two in step when
    // adding an object.
    const Suspects suspects = {
        {"KeyboardPanel",
         KeyboardPanel != nullptr ? KeyboardPanel->Path() : std::optional<std::string>()},
        {"PlayerManager.instance",
         PlayerManager::instance != nullptr ? "set" : std::optional<std::string>()},
        {"LevelsLoader.instance",
         LevelsLoader::instance != nullptr ? "set" : std::optional<std::string>()},
        {"LevelsLoader.ProgressionSave",
         LevelsLoader::ProgressionSave() != nullptr ? "set" : std::optional<std::string>()},
    };
    GameInfo::CallBackFunction<MissingObjectError>("GameplayMenu.QuitGame", suspects, [&] {
        RequireObject(KeyboardPanel, "KeyboardPanel").SetActive(false);
        RequireObject(PlayerManager::instance, "PlayerManager.instance").LooseLife();
        // A quizz round is recorded as a miss, with false where a submitted answer passes true. A
        // clue round marks the current question's clue history instead, and marks nothing if there
        // is no current question. The save follows in both cases.
        if (quizz) {
            SetQuizzRoundResult(RoundState::MISS, false);
        } else if (const Question* question = LevelsLoader::CurrentQuestion()) {
            RequireObject(LevelsLoader::ProgressionSave(), "LevelsLoader.ProgressionSave")
                .ChangeClueHistoryState(question->id, false, true);
        }
        RequireObject(LevelsLoader::instance, "LevelsLoader.instance").SaveProgression();
    });

    // Quitting shows as a loss with no points, however full the gauge was. The reason depends on
    // hasLeaveApp, which OnApplicationPause sets before it calls QuitGame.
    ParameterTable table;
    table[params::HAS_WIN] = false;
    table[params::POINTS] = 0;
    table[params::LOSE_REASON] = std::string(hasLeaveApp ? LEFT_APP_REASON : QUIT_REASON);
    APIManager::EndGameEvent(0, 0, "");
    TranslationManager::TranslationParamUpdated("ANSWER");
    ProgressionDatas::OnRoundStatesChanged.Invoke();
    if (quizz) {
        NavigationManager::GoToNextMenuStatic(menus::MQ_END_MENU, Side::TOP, table,
                                              {menus::CADEAU_WIN_MENU});
    } else {
        NavigationManager::GoToNextMenuStatic(menus::MI_END_MENU, Side::TOP, table,
                                              {menus::CADEAU_WIN_MENU_INDICE});
    }
}

// Going to the background forfeits the round, unless the pause comes from an advert opened in the
// round or the tutorial is still running. The advert flag is cleared on every call, pausing or
// resuming, so one advert excuses one pause.
void GameplayMenu::OnApplicationPause(bool paused) {
    if (paused && PlayerManager::HasEndedTuto() && !GameInfo::adFromGameplay) {
        hasLeaveApp = true;
        QuitGame();
    }
    GameInfo::adFromGameplay = false;
}

void GameplayMenu::CloseAfterAnimation() {
    Menu::CloseAfterAnimation();
    ResetKeyboard();
    // ResetKeyboard puts back the grids of the overlay menus but not this screen's own, which is
    // done here.
    if (gridManager != nullptr) {
        gridaccess::ResetShrink(*gridManager);
    }
}

} // namespace tavik
