/*
 * Owns the desktop implementations of the platform services and gathers plain pointers to them in
 * one Services table. The constructor builds the objects, fills the table and then installs it.
 * While it is installed, Update has to run regularly to move notifications, the browser, requests
 * and videos on.
 */
#include "app/DesktopServices.h"

#include "platform/ScopedServices.h"
#include "platform/ads/LocalRewardedVideo.h"
#include "platform/analytics/DesktopSocialKit.h"
#include "platform/analytics/JsonLinesAnalytics.h"
#include "platform/browser/DesktopWebBrowser.h"
#include "platform/device/DesktopDeviceInfo.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/notifications/DesktopNotificationService.h"
#include "platform/notifications/FreedesktopNotifier.h"
#include "platform/store/OpenPreferenceStore.h"
#include "platform/store/PreferenceStore.h"

namespace tavik {

DesktopServices::DesktopServices(const std::filesystem::path& dataDir, WallClock& wallClock)
    : store(OpenPreferenceStore(dataDir, wallClock)),
      device(std::make_unique<DesktopDeviceInfo>(dataDir)),
      desktopNotifier(std::make_unique<FreedesktopNotifier>()),
      notifications(std::make_unique<DesktopNotificationService>(wallClock)),
      browser(std::make_unique<DesktopWebBrowser>()), http(std::make_unique<CurlHttpClient>()),
      analytics(std::make_unique<JsonLinesAnalytics>(dataDir, wallClock)),
      videos(std::make_unique<LocalRewardedVideo>()), social(std::make_unique<DesktopSocialKit>()) {
    desktopNotifier->PresentFor(*notifications);
    services.store = store.get();
    // Borrowed, not owned: the caller's clock must outlive this object.
    services.wallClock = &wallClock;
    services.gameClock = &gameClock;
    services.random = &random;
    services.analytics = analytics.get();
    services.notifications = notifications.get();
    services.device = device.get();
    services.browser = browser.get();
    services.http = http.get();
    services.videos = videos.get();
    services.social = social.get();
    // Comes last, so the game never sees a half-filled table.
    installed = std::make_unique<ScopedServices>(services);
}

DesktopServices::~DesktopServices() {
    // Withdrawn before the members are destroyed, while the table's pointers are still valid; this
    // explicit reset keeps that so even if the members are reordered.
    installed.reset();
}

void DesktopServices::Update() {
    notifications->Update();
    browser->Update();
    http->Poll();
    videos->Update();
}

} // namespace tavik
