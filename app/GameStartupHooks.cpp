/*
 * Forwards the content start-up's requests to the ads and the tutorial; without an FTUEManager
 * instance the tutorial request is dropped.
 */
#include "app/GameStartupHooks.h"

#include "services/AdsManager.h"
#include "tutorial/FTUEManager.h"

namespace tavik {

void GameStartupHooks::InitAds() {
    AdsManager::Init();
}

void GameStartupHooks::StartTuto(bool forcedRestart) {
    if (FTUEManager::instance != nullptr) {
        FTUEManager::instance->StartTuto(forcedRestart);
    }
}

} // namespace tavik
