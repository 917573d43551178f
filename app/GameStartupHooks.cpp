#include "app/GameStartupHooks.h"

#include "services/AdsManager.h"

namespace tavik {

void GameStartupHooks::InitAds() {
    AdsManager::Init();
}

} // namespace tavik
