/*
 * Marks the kit as initialised before running the start callback inside Init, so a callback that
 * checks IsInitialized sees true.
 */
#include "platform/analytics/DesktopSocialKit.h"

#include "platform/Log.h"

namespace tavik {

void DesktopSocialKit::Init(std::function<void()> onStarted) {
    initialized = true;
    Log::Info("[SocialKit] started");
    if (onStarted) {
        onStarted();
    }
}

void DesktopSocialKit::ActivateApp() {
    Log::Info("[SocialKit] app activated");
}

} // namespace tavik
