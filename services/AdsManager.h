#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Panel.h"
#include "services/ParameterTable.h"

#include <string>

namespace tavik {

class AlphaTween;
class Button;
class RewardedVideoService;
struct RewardedVideoResult;

// Rewarded videos that give a key (type 0), a life (1) or a bonus (2). Callers subscribe to
// OnAdWatched and call RequestVideo; a video watched to its end calls every listener with the
// last request's type and table, and each grants its own reward. While a request runs a layer
// covers the screens; when no video can be shown, the shortage alert closes and the player is
// told why. The manager is a full-screen panel above the screens and popups. The videos come from
// the installed rewarded-video service; without one, no video is ever available.
class AdsManager : public Panel {
public:
    static constexpr int KEY = 0;
    static constexpr int LIFE = 1;
    static constexpr int BONUS = 2;
    static constexpr double OVERLAY_SECONDS = 0.25;
    static constexpr float OVERLAY_ALPHA = 0.55f;

    // A video offer received and not started yet.
    bool rewardedVideoAd = false;
    // The last request's type and table.
    static inline int lastType = KEY;
    static inline OptionalParameters lastHash;
    // Fades the covering layer in while a request runs.
    AlphaTween* OverlayTweenAlpha = nullptr;
    // The manager created last; cleared when it goes.
    static inline AdsManager* instance = nullptr;
    static inline Event<int, const OptionalParameters&> OnAdWatched;
    // No video can be shown, with the text that tells the player why: the alerts close the
    // shortage alert and show it.
    static inline Event<const std::string&> OnNoVideo;
    // The player acknowledged an ads alert: the round's clock, held meanwhile, runs again.
    static inline Event<> OnTimerReleased;

    explicit AdsManager(std::string name = "AdsManager");
    ~AdsManager() override;

    // Starts the service with the build's application identifier and token and the player's id.
    static void Init();
    static void RequestVideo(int type, const OptionalParameters& hash);
    // The "COMPRIS" button of the ads alerts: releases the round timer.
    static void PreventTimer();

    // The covering layer, which swallows taps while it shows.
    Panel& Cover() const { return *cover; }
    bool Covering() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Request();
    void ShowCover();
    void HideCover();
    void OnVideoAvailable();
    void OnVideoStarted();
    void OnVideoFinished(const RewardedVideoResult& result);
    void OnVideoNotAvailable();
    void OnRequestFailed(const std::string& description);
    void OnNativeError(const std::string& message);
    static void TellNoVideo(const std::string& text);
    static RewardedVideoService* Service();

    Panel* cover = nullptr;
    Button* coverBlocker = nullptr;
};

} // namespace tavik
