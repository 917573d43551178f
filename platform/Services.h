#pragma once

#include <cassert>

namespace tavik {

class PreferenceStore;
class WallClock;
class GameClock;
class Random;
class AnalyticsService;
class NotificationService;
class DeviceInfo;
class WebBrowser;
class HttpClient;
class RewardedVideoService;
class SocialKit;

// The platform services the game reaches, installed for the life of a main scene (or a test) by
// a ScopedServices. Game code reads them through Services::Get(); nothing here owns them.
struct Services {
    PreferenceStore* store = nullptr;
    WallClock* wallClock = nullptr;
    GameClock* gameClock = nullptr;
    Random* random = nullptr;
    AnalyticsService* analytics = nullptr;
    NotificationService* notifications = nullptr;
    DeviceInfo* device = nullptr;
    WebBrowser* browser = nullptr;
    HttpClient* http = nullptr;
    RewardedVideoService* videos = nullptr;
    SocialKit* social = nullptr;

    // The installed services. Asserts that some are installed.
    static const Services& Get() {
        assert(current != nullptr && "no Services installed");
        return *current;
    }
    static bool Installed() { return current != nullptr; }

    PreferenceStore& Store() const { return Require(store); }
    WallClock& Wall() const { return Require(wallClock); }
    GameClock& Clock() const { return Require(gameClock); }
    Random& Rng() const { return Require(random); }

private:
    friend class ScopedServices;
    static inline const Services* current = nullptr;

    template <typename T>
    static T& Require(T* service) {
        assert(service != nullptr && "service not installed");
        return *service;
    }
};

} // namespace tavik
