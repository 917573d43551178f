#pragma once

#include "platform/GameClock.h"
#include "platform/SeededRandom.h"
#include "platform/Services.h"

#include <filesystem>
#include <memory>

namespace tavik {

class CurlHttpClient;
class DesktopDeviceInfo;
class DesktopNotificationService;
class DesktopSocialKit;
class FreedesktopNotifier;
class DesktopWebBrowser;
class JsonLinesAnalytics;
class LocalRewardedVideo;
class PreferenceStore;
class ScopedServices;
class WallClock;

// The desktop's platform services for one run of the game on a data directory, installed as
// the game's services while they live. The wall clock is the caller's (it outlives restarts).
class DesktopServices {
public:
    DesktopServices(const std::filesystem::path& dataDir, WallClock& wallClock);
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    // The game's random draws, seeded from the system's entropy until told otherwise.
    SeededRandom& RandomSource() { return random; }
    PreferenceStore& Store() { return *store; }
    GameClock& Clock() { return gameClock; }
    DesktopDeviceInfo& Device() { return *device; }
    LocalRewardedVideo& Videos() { return *videos; }

    // Once per frame: notifications that came due, finished network requests, opener results,
    // the rewarded videos' answers.
    void Update();

private:
    GameClock gameClock;
    SeededRandom random;
    std::unique_ptr<PreferenceStore> store;
    std::unique_ptr<DesktopDeviceInfo> device;
    std::unique_ptr<FreedesktopNotifier> desktopNotifier;
    std::unique_ptr<DesktopNotificationService> notifications;
    std::unique_ptr<DesktopWebBrowser> browser;
    std::unique_ptr<CurlHttpClient> http;
    std::unique_ptr<JsonLinesAnalytics> analytics;
    std::unique_ptr<LocalRewardedVideo> videos;
    std::unique_ptr<DesktopSocialKit> social;
    Services services;
    std::unique_ptr<ScopedServices> installed;
};

} // namespace tavik
