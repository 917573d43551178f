/*
 * Links one bonus button to the player's stock and to the screen that applies the bonus. While the
 * stock holds something, a tap goes to the spender, which calls Spend back on this object once the
 * bonus has had its effect. With an empty stock, the tap opens the shortage alert and holds the
 * clock. Closing that alert releases the clock; after a watched video, closing the reward alert
 * does.
 */
#include "shell/GamePlayBonusManager.h"

#include "content/LevelsLoader.h"
#include "platform/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Sprite.h"
#include "presentation/AudioManager.h"
#include "services/APIManager.h"
#include "services/AdsManager.h"
#include "services/GameInfo.h"
#include "services/TranslationManager.h"
#include "shell/AlertManager.h"
#include "shell/BonusSpender.h"
#include "shell/ConsumeFeedback.h"

namespace tavik {

GamePlayBonusManager::GamePlayBonusManager(Node& owner, Button& button, Sprite& bonusSprite,
                                           BonusSpender& spender)
    : Component(owner), BonusSprite(&bonusSprite), button(&button), spender(&spender) {
    button.OnPress().Add(this, [this] { UseBonus(); });
}

std::vector<BonusName> GamePlayBonusManager::BonusPictures() {
    return {{"BonusRing", "BonusRing", "Anneau"},    {"BonusTime", "BonusTime", "Temps"},
            {"RefillGauge", "RefillGauge", "Jauge"}, {"BonusLetter", "BonusLetter", "Lettre"},
            {"BonusClue", "BonusClue", "Indice"},    {"BonusSyllab", "BonusSyllab", "Syllabe"}};
}

GamePlayBonusManager::~GamePlayBonusManager() {
    // The video events are static and outlive this button, so a callback left there would keep a
    // dangling pointer to it.
    StopListeningToVideos();
}

void GamePlayBonusManager::Set(const BonusOwned& bonusOwned) {
    myBonus = bonusOwned;
    const Bonus* bonus =
        LevelsLoader::LD != nullptr ? LevelsLoader::LD->FindBonus(myBonus.id) : nullptr;
    // Content that is not loaded and an id that it does not know both give an empty name, which
    // still goes through the picture lookup below.
    const std::string name = bonus != nullptr ? bonus->name : "";
    Log::Info("Icon Bonus:" + name + "_light");
    BonusSprite->SetSpriteName(GameInfo::GetBonusSpriteName(name) + "_light");
    BonusSprite->SetKeepAspect(KeepAspect::Free);
    BonusSprite->SetAspectRatio(BonusSprite->SourceAspect());
    BonusSprite->SetKeepAspect(KeepAspect::BasedOnHeight);
    BonusSprite->MakePixelPerfect();
    // The height is set last, so the icon ends at 145 units whatever size the calls above gave it.
    BonusSprite->SetHeight(ICON_HEIGHT);
    EnableBonus();
}

void GamePlayBonusManager::EnableBonus() {
    button->SetEnabled(true);
    button->SetState(ButtonState::Normal, true);
    button->SetTouchZoneEnabled(true);
    BonusSprite->SetColor(Color{1, 1, 1, 1});
}

void GamePlayBonusManager::DisableBonus() {
    button->SetEnabled(false);
    button->SetState(ButtonState::Disabled, true);
    button->SetTouchZoneEnabled(false);
    BonusSprite->SetColor(Color{1, 1, 1, 0.2f});
}

bool GamePlayBonusManager::IsBonusEnabled() const {
    // EnableBonus and DisableBonus switch both together; turning either one off elsewhere is
    // enough to make this false.
    return button->IsEnabled() && button->TouchZoneEnabled();
}

void GamePlayBonusManager::UseBonus() {
    const ProgressionDatas* record = LevelsLoader::ProgressionSave();
    // The stock is tested as one total for all kinds: the id chooses the effect, not whether the
    // tap may spend. A missing save counts as an empty stock.
    if (record != nullptr && record->bonusesTotalCount > 0) {
        spender->UseBonus(myBonus.id, *this);
        return;
    }
    if (AlertManager::instance != nullptr) {
        AlertManager::instance->ShortageAlert(
            NO_BONUS_LEFT, ShortageType::Bonus, VideoClipHandler::Theme::TRISTE,
            ButtonAction([this] { WatchAdAndCloseAlert(BONUS_VIDEO); }, "+1 BONUS"),
            ButtonAction([this] { CloseShortageAndUnpauseTimer(); }, "FERMER"));
    }
    spender->HoldClock(true);
}

void GamePlayBonusManager::DisplayFeedback() {
    if (ConsumeFeedback == nullptr || LevelsLoader::LD == nullptr) {
        return;
    }
    const Bonus* bonus = LevelsLoader::LD->FindBonus(myBonus.id);
    ConsumeFeedback->ActivateFeedback(bonus != nullptr ? bonus->name : "", -1);
}

void GamePlayBonusManager::Spend() {
    DisplayFeedback();
    AudioManager::PlaySound(SoundID::OS_01_BONUS_USE);
    ProgressionDatas* record = LevelsLoader::ProgressionSave();
    // Without a save the stock is left alone, but the feedback, the sound and the event still
    // happen.
    if (record != nullptr) {
        record->RemoveBonusAmount(myBonus.id, 1);
    }
    const Bonus* bonus =
        LevelsLoader::LD != nullptr ? LevelsLoader::LD->FindBonus(myBonus.id) : nullptr;
    APIManager::UseBonusEvent(bonus != nullptr ? bonus->name : "");
}

void GamePlayBonusManager::WatchAdAndCloseAlert(int type) {
    GameInfo::adFromGameplay = true;
    // Drops what an earlier request may have left, so that one watched video gives one bonus.
    StopListeningToVideos();
    // Whichever of the two events comes first removes both subscriptions, so a video requested
    // elsewhere later is not credited here.
    AdsManager::OnAdWatched.Add(this, [this](int, const OptionalParameters&) {
        StopListeningToVideos();
        OnVideoWatched();
    });
    // The alerts tell the player why and release the clock once acknowledged.
    AdsManager::OnNoVideo.Add(this, [this](const std::string&) {
        StopListeningToVideos();
        GameInfo::adFromGameplay = false;
    });
    AdsManager::RequestVideo(type, std::nullopt);
}

void GamePlayBonusManager::StopListeningToVideos() {
    AdsManager::OnAdWatched.Remove(this);
    AdsManager::OnNoVideo.Remove(this);
}

void GamePlayBonusManager::OnVideoWatched() {
    // The stock grows before the alerts change, and does so even without an alert manager.
    if (ProgressionDatas* record = LevelsLoader::ProgressionSave()) {
        record->AddBonusAmount(1);
    }
    APIManager::BonusEvent(1, "ads");
    if (AlertManager::instance != nullptr) {
        AlertManager::instance->CloseShortageAlert(false);
    }
    // The clock has to stay stopped while the reward alert is up; ClosePopupAndUnpauseTimer
    // releases it.
    spender->HoldClock(true);
    if (AlertManager::instance != nullptr) {
        AlertManager::instance->SingleAnswerAlertShiny(
            BONUS_WON, VideoClipHandler::Theme::JOYEUX,
            ButtonAction([this] { ClosePopupAndUnpauseTimer(); }, "OK"));
    }
    TranslationManager::TranslationParamUpdated("NB BONUS");
}

void GamePlayBonusManager::CloseShortageAndUnpauseTimer() {
    if (AlertManager::instance != nullptr) {
        AlertManager::instance->CloseShortageAlert(true);
    }
    // Outside the test, so the hold taken in UseBonus is undone even when there is no alert
    // manager.
    spender->HoldClock(false);
}

void GamePlayBonusManager::ClosePopupAndUnpauseTimer() {
    if (AlertManager::instance != nullptr) {
        AlertManager::instance->CloseAlertShiny();
    }
    spender->HoldClock(false);
}

} // namespace tavik
