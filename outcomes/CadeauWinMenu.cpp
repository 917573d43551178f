/*
 * Runs the gift screen: it fades in, waits, reveals the prize and then moves on after a further
 * delay. Init stores its parameters in hash, and the later steps read the prize name, the round
 * type and the destination flags from there. The collider's touch zone doubles as the state of the
 * screen: it opens once the reveal has been started and closes when the player leaves.
 * GoToNextMenu picks the destination, and going on to another clue round costs a key, with a video
 * offered to a player who has none.
 */
#include "outcomes/CadeauWinMenu.h"

#include "content/LevelsLoader.h"
#include "platform/Log.h"
#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/RotationTween.h"
#include "platform/engine/ScaleTween.h"
#include "platform/engine/Sprite.h"
#include "presentation/EffectLibrary.h"
#include "presentation/FXManager.h"
#include "presentation/Sequencer.h"
#include "progression/MissingObjectError.h"
#include "progression/PlayerManager.h"
#include "services/AdsManager.h"
#include "services/GameInfo.h"
#include "services/TranslationManager.h"
#include "shell/AlertManager.h"
#include "shell/MenuNames.h"
#include "shell/NavigationManager.h"
#include "shell/TutorialGuide.h"

namespace tavik {
namespace {

using Theme = VideoClipHandler::Theme;

// Turns a parameter into text for an error report. An absent key gives nothing, so it is left out
// of the report, while a key holding some type other than a round type or a flag gives a question
// mark.
std::optional<std::string> Described(const OptionalParameters& table, const char* key) {
    if (!HasParameter(table, key)) {
        return std::nullopt;
    }
    if (const auto type = GetParameter<RoundType>(table, key)) {
        return *type == RoundType::CLUE ? "CLUE" : "QUIZZ";
    }
    if (const auto flag = GetParameter<bool>(table, key)) {
        return *flag ? "True" : "False";
    }
    return "?";
}

} // namespace

CadeauWinMenu::CadeauWinMenu(std::string name) : Menu(std::move(name)) {
    BuildBackdrop();
    BuildRays();
    BuildGift();
    BuildPrize();
    BuildCounters();
    BuildOpening();
}

CadeauWinMenu::~CadeauWinMenu() {
    // OnAdWatched is shared and outlives this screen. A handler left behind by
    // WatchAdAndCloseAlert would call into a destroyed object.
    AdsManager::OnAdWatched.Remove(this);
}

// Searches for 2key anywhere in the name, so a name such as gift_2key gives +2; other names,
// including 1key and bonus, give +1.
std::string CadeauWinMenu::CountText(const std::string& cadeauName) {
    return cadeauName.find("2key") != std::string::npos ? "+2" : "+1";
}

bool CadeauWinMenu::Revealing() const {
    return collider->TouchZoneEnabled();
}

void CadeauWinMenu::Start() {
    Menu::Start();
    if (GameInfo::IsTablet()) {
        // A squarer screen leaves less room above the gift: the box rests a little higher.
        cadeauRestPosition.y += 60;
        cadeauXMove->SetTo(cadeauRestPosition);
    }
    // Taps stay off until WaitBeforeStart has started the reveal.
    collider->SetTouchZoneEnabled(false);
}

void CadeauWinMenu::OnEnable() {
    // Carried along as an overlay of an end screen, the gift screen stays out of sight until
    // that screen opens it.
    SetAlpha(0);
}

void CadeauWinMenu::Init(const OptionalParameters& table) {
    // The parameters are kept because the reveal and the departure read them long after this call
    // has returned.
    hash = table;
    // The fade started by Close is switched off first, so that it cannot work against the full
    // alpha set next.
    leaveFade->SetEnabled(false);
    SetAlpha(1);
    backdropFade->ResetToBeginning();
    backdropFade->PlayForward();
    raysTurn->ResetToBeginning();
    raysTurn->PlayForward();
    StartRoutine(WaitBeforeStart());
}

Routine CadeauWinMenu::WaitBeforeStart() {
    co_await wait(START_DELAY_SECONDS);
    const std::string name = GetParameter<std::string>(hash, params::CADEAU_NAME).value_or("");
    // Collected before the reveal, so the sprite and label entries show what was there before this
    // prize replaced it.
    Suspects suspects{
        {"CadeauName", HasParameter(hash, params::CADEAU_NAME) ? name : "null"},
        {"rewardSprite", rewardSprite->SpriteName()},
        {"rewardLabel", rewardLabel->Text()},
        {"startAnimation", startAnimation != nullptr ? "Sequencer" : "null"},
        {"rewardSprite.GetAtlasSprite ()", rewardSprite->SpriteName()},
    };
    for (const char* key : {params::ROUND_TYPE, params::STILL_IN_TUTO}) {
        if (auto value = Described(hash, key)) {
            suspects.emplace_back(key, std::move(value));
        }
    }
    // Reveal throws when the prize name or the start animation is missing. Running it through this
    // call attaches the suspects to the failure.
    GameInfo::CallBackFunction<GameFailure>("CadeauWinMenu.WaitBeforeStart", suspects,
                                            [this] { Reveal(); });
    // Even a failed reveal leaves the player a way on.
    const double revealSeconds = startAnimation != nullptr ? startAnimation->duration : 0;
    // The countdown covers the reveal plus a fixed pause, and a missing animation counts as zero
    // seconds. A two-second sequence therefore leaves after 2 + LEAVE_AFTER_REVEAL_SECONDS.
    moveScreenRoutine =
        StartRoutine(WaitBeforeNextMenu(revealSeconds + LEAVE_AFTER_REVEAL_SECONDS));
    collider->SetTouchZoneEnabled(true);
}

void CadeauWinMenu::Reveal() {
    cadeauContainer->UpdateAnchors();
    const auto name = GetParameter<std::string>(hash, params::CADEAU_NAME);
    if (!name) {
        throw MissingObjectError("CadeauName");
    }
    Log::Info("Cadeau : " + *name);
    // The prize is filled in and scaled to zero before the sequence starts, so the animation never
    // shows the previous one.
    ShowPrize(*name);
    RequireObject(startAnimation, "startAnimation").RunSequence();
}

void CadeauWinMenu::ShowPrize(const std::string& cadeauName) {
    rewardSprite->SetSpriteName(GameInfo::GetBonusSpriteName(cadeauName));
    // The ratio is read after the sprite name is set, because it belongs to the new picture. The
    // unchanged height is then applied again so that the width can follow the new ratio.
    rewardSprite->SetAspectRatio(rewardSprite->SourceAspect());
    rewardSprite->SetHeight(rewardSprite->Height());
    rewardSprite->SetLocalScale(0);
    rewardLabel->SetText(CountText(cadeauName));
    rewardName->SetText(GameInfo::GetBonusGameName(cadeauName));
    // The gift may be keys, lives or a bonus, so the texts showing any of these counts are
    // refreshed.
    TranslationManager::TranslationParamUpdated(std::string(TranslationManager::NB_KEYS));
    TranslationManager::TranslationParamUpdated(std::string(TranslationManager::NB_LIFES));
    TranslationManager::TranslationParamUpdated(std::string(TranslationManager::NB_BONUS));
}

Routine CadeauWinMenu::WaitBeforeNextMenu(double seconds) {
    co_await wait(seconds);
    GoToNextMenu();
}

void CadeauWinMenu::StartAfterAnimation() {
    cadeauXMove->SetTo(cadeauRestPosition);
    // Places the node below the gift picture: for a picture 200 high, 110 under its centre.
    cadeauMoveXTween->SetLocalPosition(cadeauSprite->LocalPosition() -
                                       Vec2{0, cadeauSprite->Height() / 2 + 10});
    cadeauContainer->UpdateAnchors();
}

// Chooses the destination from the stored parameters. With a round type, the end flag is tested
// first, then the MS_MENU flag, and only then the kind of round. Without one, the gift either
// closes the tutorial or leads back to the main menu. Nothing happens before Init or while a
// screen switch is running.
void CadeauWinMenu::GoToNextMenu() {
    if (!hash ||
        (NavigationManager::instance != nullptr && NavigationManager::instance->IsInNavigation())) {
        return;
    }
    const ParameterTable table = *hash;
    const auto roundType = GetParameter<RoundType>(hash, params::ROUND_TYPE);
    // Leaving takes the tap zone away at once, so that a second tap pays nothing twice.
    const auto leave = [this] { collider->SetTouchZoneEnabled(false); };
    if (roundType) {
        const bool end = GetParameter<bool>(hash, params::END).value_or(false);
        if (end && PlayerManager::HasEndedTuto()) {
            leave();
            NavigationManager::GoToNextMenuStatic(menus::CHOSE_LEVEL_MENU, Side::TOP, table);
        } else if (end && *roundType == RoundType::CLUE) {
            leave();
            // The extra win values go into a copy, so the stored parameters stay as Init received
            // them.
            ParameterTable won = table;
            won[params::HAS_WIN] = true;
            won[params::POINTS] = 0;
            NavigationManager::GoToNextMenuStatic(menus::MI_END_MENU, Side::TOP, won);
        } else if (end) {
            leave();
            TutorialGuide::Current().GoToNextStep();
        } else if (GetParameter<bool>(hash, params::MS_MENU).value_or(false)) {
            leave();
            // This screen travels along as an overlay of the end screen. OnEnable keeps it
            // invisible there until it is opened again through Init.
            NavigationManager::GoToNextMenuStatic(menus::MS_END_MENU, Side::TOP, table,
                                                  {menus::CADEAU_WIN_MENU});
            moveScreenRoutine.Reset();
            return;
        } else if (*roundType == RoundType::QUIZZ) {
            leave();
            NavigationManager::GoToNextMenuStatic(menus::RULES_MENU, Side::TOP, table);
        } else {
            // The tap zone stays open in this branch, because a player without a key remains on
            // the screen. ConfirmUseKey and GoToMainMenu close it once the player really leaves.
            CanGoToNextClue(table);
        }
    } else if (GetParameter<bool>(hash, params::STILL_IN_TUTO).value_or(false)) {
        leave();
        if (AlertManager::instance != nullptr) {
            AlertManager::instance->SingleAnswerAlertShiny(
                TutorialGuide::FINISHED_TEXT, Theme::JOYEUX,
                ButtonAction([this] { EndTuto(); }, "OK"));
        }
    } else {
        leave();
        NavigationManager::GoToNextMenuStatic(menus::MAIN_MENU, Side::RIGHT,
                                              ParameterTable{{params::UPDATE, true}});
    }
    moveScreenRoutine.Reset();
}

void CadeauWinMenu::CanGoToNextClue(const ParameterTable& /*table*/) {
    // The gift path pays the next clue round with a key whatever that round's state.
    if (PlayerManager::instance != nullptr && PlayerManager::instance->TryConsumeKey(1, "gift")) {
        ConfirmUseKey();
        return;
    }
    // Without a key the player may watch a video or go back to the main menu. The video only adds
    // a key; the round is paid for when GoToNextMenu gets here again.
    if (AlertManager::instance != nullptr) {
        AlertManager::instance->ShortageAlert(
            NO_KEY_TEXT, ShortageType::Key, Theme::TRISTE,
            ButtonAction([this] { WatchAdAndCloseAlert(); }, KEY_VIDEO_LABEL),
            ButtonAction([this] { GoToMainMenu(); }, BACK_TO_MAIN_MENU));
    }
    Log::Info("You don't have enough key to unlock this level");
}

// Expects the key to have been spent already. It marks the clue round as playable, saves, and
// opens the rules screen with the same parameters.
void CadeauWinMenu::ConfirmUseKey() {
    collider->SetTouchZoneEnabled(false);
    const int index = GetParameter<int>(hash, params::INDEX).value_or(0);
    if (ProgressionDatas* progression = LevelsLoader::ProgressionSave()) {
        SequenceDatas* level =
            progression->FindSequenceSaveDatas(LevelsLoader::CurrentSequence.numSequence);
        // An unknown level or an index outside the list skips the unlocking but not the
        // navigation: with three clue rounds, index 3 changes nothing.
        if (level != nullptr && index >= 0 &&
            index < static_cast<int>(level->clueListUnlocked.size())) {
            level->clueListUnlocked[static_cast<std::size_t>(index)] = RoundState::PLAY;
        }
    }
    if (LevelsLoader::instance != nullptr) {
        // Saving follows the change of state, so that the unlocked round is part of what is
        // stored.
        LevelsLoader::instance->SaveProgression();
    }
    TranslationManager::TranslationParamUpdated(std::string(TranslationManager::NB_KEYS));
    NavigationManager::GoToNextMenuStatic(menus::RULES_MENU, Side::TOP, hash);
    if (AlertManager::instance != nullptr) {
        AlertManager::instance->CloseAlert(true);
    }
}

void CadeauWinMenu::GoToMainMenu() {
    collider->SetTouchZoneEnabled(false);
    if (AlertManager::instance != nullptr) {
        AlertManager::instance->CloseShortageAlert(true);
    }
    NavigationManager::GoToNextMenuStatic(menus::MAIN_MENU, Side::RIGHT,
                                          ParameterTable{{params::UPDATE, true}});
}

void CadeauWinMenu::WatchAdAndCloseAlert() {
    // Removing the old handler first leaves a single one, however often a video is requested. Two
    // handlers would pay two keys for one video.
    AdsManager::OnAdWatched.Remove(this);
    AdsManager::OnAdWatched.Add(this, [this](int type, const OptionalParameters& table) {
        AdsManager_OnAdWatched(type, table);
    });
    AdsManager::RequestVideo(AdsManager::KEY, std::nullopt);
}

void CadeauWinMenu::AdsManager_OnAdWatched(int /*type*/, const OptionalParameters& /*table*/) {
    if (PlayerManager::instance != nullptr) {
        PlayerManager::instance->AddKey(1, "ads");
    }
    if (AlertManager::instance != nullptr) {
        AlertManager::instance->CloseShortageAlert(true);
    }
    // The handler serves one video and then unsubscribes, so videos watched elsewhere later do not
    // pay through this screen.
    AdsManager::OnAdWatched.Remove(this);
    TranslationManager::TranslationParamUpdated(std::string(TranslationManager::NB_KEYS));
}

void CadeauWinMenu::EndTuto() {
    if (AlertManager::instance != nullptr) {
        AlertManager::instance->CloseAlertShiny();
    }
    TutorialGuide::Current().EndTutorial();
}

void CadeauWinMenu::LaunchFX() {
    FXManager::LaunchFXStatic(std::string(EffectName::BACKGROUND_STAR_GIFT), *middleContainer,
                              FXManager::Side::CENTER, true, FXManager::RenderQueueMode::InFront,
                              middleContainer);
}

void CadeauWinMenu::Close() {
    Menu::Close();
    // The fade runs while the screen closes; CloseAfterAnimation then sets the final alpha of
    // zero.
    leaveFade->ResetToBeginning();
    leaveFade->PlayForward();
}

// Rewinds the animations and closes the tap zone, so that the same screen object can show another
// gift from the start.
void CadeauWinMenu::CloseAfterAnimation() {
    Menu::CloseAfterAnimation();
    if (startAnimation != nullptr) {
        startAnimation->ResetSequence();
    }
    cadeauContainer->UpdateAnchors();
    noeudLabel->ResetToBeginning();
    for (AlphaTween* fade : striesTweens) {
        fade->ResetToBeginning();
    }
    raysTurn->SetEnabled(false);
    collider->SetTouchZoneEnabled(false);
    // Dropping the countdown keeps a pending departure from navigating after the screen has
    // closed.
    moveScreenRoutine.Reset();
    SetAlpha(0);
}

} // namespace tavik
