#pragma once

#include "platform/GameClock.h"
#include "platform/SeededRandom.h"
#include "platform/Services.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace tavik {

class CurlHttpClient;
class DesktopDeviceInfo;
class DesktopNotificationService;
class DesktopWebBrowser;
class JsonLinesAnalytics;
class PreferenceStore;
class ScopedServices;
class WallClock;

// The desktop's platform services for one run of the game on a data directory, installed as
// the game's services while they live. The wall clock is the caller's (it outlives restarts).
// Random draws start from `seed` when one is given, from the system's entropy otherwise.
class DesktopServices {
public:
    DesktopServices(const std::filesystem::path& dataDir, WallClock& wallClock,
                    std::optional<std::uint64_t> seed = std::nullopt);
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    PreferenceStore& Store() { return *store; }
    GameClock& Clock() { return gameClock; }
    SeededRandom& RandomSource() { return random; }

    // Once per frame: notifications that came due, finished network requests, opener results.
    void Update();

private:
    GameClock gameClock;
    SeededRandom random;
    std::unique_ptr<PreferenceStore> store;
    std::unique_ptr<DesktopDeviceInfo> device;
    std::unique_ptr<DesktopNotificationService> notifications;
    std::unique_ptr<DesktopWebBrowser> browser;
    std::unique_ptr<CurlHttpClient> http;
    std::unique_ptr<JsonLinesAnalytics> analytics;
    Services services;
    std::unique_ptr<ScopedServices> installed;
};

} // namespace tavik
