/*
 * Runs a rewarded video from request to outcome. RequestVideo remembers the type and parameters,
 * raises a dimming cover and asks the video service; the service answers through the callbacks
 * installed in OnEnable. A video watched to the end fires OnAdWatched with the remembered values,
 * and a missing or failed one fires OnNoVideo with a text. There is one set of remembered values,
 * so a new request replaces those of the previous one.
 */
#include "services/AdsManager.h"

#include "BuildSettings.h"
#include "content/LevelsLoader.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/ads/RewardedVideoService.h"
#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/Panel.h"
#include "services/GameTexts.h"
#include "services/TranslationManagerTerms.h"

namespace tavik {

AdsManager::AdsManager(std::string name) : Panel(std::move(name)) {
    instance = this;
    cover = &AddChild<Panel>("Cover");
    cover->SetAnchor(*this);
    coverBlocker = &cover->AddChild<Button>("Blocker");
    // The same colour goes to all the button's states, so the cover does not change its look when
    // it is touched.
    const Color dim{0.03f, 0.09f, 0.16f, OVERLAY_ALPHA};
    coverBlocker->SetNormalColor(dim);
    coverBlocker->SetHoverColor(dim);
    coverBlocker->SetPressedColor(dim);
    coverBlocker->SetDisabledColor(dim);
    coverBlocker->SetColor(dim);
    coverBlocker->SetFillsLetterbox(true);
    coverBlocker->SetAnchor(*cover);
    OverlayTweenAlpha = &cover->AddComponent<AlphaTween>();
    OverlayTweenAlpha->SetFrom(0);
    OverlayTweenAlpha->SetTo(1);
    OverlayTweenAlpha->SetDuration(OVERLAY_SECONDS);
    // Lets the cover fade even while the game's time is slowed or stopped.
    OverlayTweenAlpha->SetIgnoreTimeScale(true);
    // The tween finishes in both directions. The cover is switched off only after the reverse run,
    // or it would vanish as soon as it was fully shown.
    OverlayTweenAlpha->OnFinished().Add(this, [this] {
        if (!OverlayTweenAlpha->IsForward()) {
            cover->SetActive(false);
        }
    });
    cover->SetAlpha(0);
    cover->SetActive(false);
}

AdsManager::~AdsManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

void AdsManager::OnEnable() {
    Panel::OnEnable();
    if (RewardedVideoService* service = Service()) {
        RewardedVideoCallbacks callbacks;
        callbacks.available = [this] { OnVideoAvailable(); };
        callbacks.notAvailable = [this] { OnVideoNotAvailable(); };
        callbacks.requestFailed = [this](const std::string& d) { OnRequestFailed(d); };
        callbacks.nativeError = [this](const std::string& m) { OnNativeError(m); };
        callbacks.started = [this] { OnVideoStarted(); };
        callbacks.finished = [this](const RewardedVideoResult& r) { OnVideoFinished(r); };
        service->SetCallbacks(std::move(callbacks));
    }
}

// The callbacks hold a pointer to this object, so they are replaced by empty ones before it goes
// inactive.
void AdsManager::OnDisable() {
    if (RewardedVideoService* service = Service()) {
        service->SetCallbacks({});
    }
    Panel::OnDisable();
}

RewardedVideoService* AdsManager::Service() {
    return Services::Installed() ? Services::Get().videos : nullptr;
}

void AdsManager::Init() {
    RewardedVideoService* service = Service();
    // Keeps a second call from starting the service again.
    if (service == nullptr || service->Started()) {
        return;
    }
    const ProgressionDatas* record = LevelsLoader::ProgressionSave();
    service->Start(settings::ADS_APP_ID, record != nullptr ? record->userId : std::string(),
                   settings::ADS_TOKEN);
}

// The values are stored before the check, so they change even when the request is turned down.
void AdsManager::RequestVideo(int type, const OptionalParameters& hash) {
    lastType = type;
    lastHash = hash;
    // An inactive manager has removed its callbacks and would not hear the service's answer, so it
    // counts as unable to show a video.
    if (instance == nullptr || Service() == nullptr || !instance->ActiveInHierarchy()) {
        // Nothing can show a video: the player hears it at once.
        TellNoVideo(GameTexts::Text(terms::ALERT_ADS_NO_VIDEO));
        return;
    }
    instance->Request();
}

void AdsManager::Request() {
    ShowCover();
    // No null check here, because RequestVideo has already made sure there is a service.
    Service()->Request();
}

// False as soon as the fade-out begins, although the cover stays active until that fade ends.
bool AdsManager::Covering() const {
    return cover->ActiveSelf() && OverlayTweenAlpha->IsForward();
}

void AdsManager::ShowCover() {
    cover->SetActive(true);
    OverlayTweenAlpha->PlayForward();
}

void AdsManager::HideCover() {
    OverlayTweenAlpha->PlayReverse();
}

void AdsManager::OnVideoAvailable() {
    rewardedVideoAd = true;
    // An available video is shown at once, without a further step by the player.
    Service()->ShowAvailable();
}

void AdsManager::OnVideoStarted() {
    rewardedVideoAd = false;
}

void AdsManager::OnVideoFinished(const RewardedVideoResult& result) {
    // A video closed early removes the cover without firing OnAdWatched.
    if (result.WatchedToTheEnd()) {
        OnAdWatched.Invoke(lastType, lastHash);
    }
    HideCover();
}

void AdsManager::OnVideoNotAvailable() {
    HideCover();
    TellNoVideo(GameTexts::Text(terms::ALERT_ADS_NO_VIDEO));
    rewardedVideoAd = false;
}

void AdsManager::OnRequestFailed(const std::string& description) {
    HideCover();
    TellNoVideo(GameTexts::Text(terms::ALERT_ADS_LOAD_ERROR) + description);
    Log::Error("OnRequestError: " + description);
}

void AdsManager::OnNativeError(const std::string& message) {
    TellNoVideo(GameTexts::Text(terms::ALERT_ADS_LOAD_ERROR) + message);
    HideCover();
    Log::Error("Error during ads:" + message);
}

void AdsManager::TellNoVideo(const std::string& text) {
    OnNoVideo.Invoke(text);
}

void AdsManager::PreventTimer() {
    OnTimerReleased.Invoke();
}

} // namespace tavik
