/*
 * Owns the managers that outlive single screens and passes the scene's start, frame, pause and
 * quit calls to those that act on them. The constructor builds each manager and loads the French
 * texts, while the content is read in Start, before the player's resources begin. The destructor
 * waits for background saves, then takes the managers down in a set order.
 */
#include "app/GameManagers.h"

#include "content/ContentPreload.h"
#include "content/LevelsLoader.h"
#include "content/MultiThreadHandler.h"
#include "outcomes/RewardGaugeManager.h"
#include "platform/Log.h"
#include "platform/i18n/Localization.h"
#include "progression/NotificationManager.h"
#include "progression/PlayerManager.h"
#include "services/APIManager.h"
#include "services/AudienceMeasurement.h"
#include "services/GameInfo.h"
#include "services/ModelReporting.h"
#include "services/RewardManager.h"
#include "services/StringInfos.h"
#include "services/TranslationManager.h"

namespace tavik {

// Members are built in the order the header declares them, whatever the order here, so
// localization must stay declared before translations, which takes a reference to it.
GameManagers::GameManagers(const std::filesystem::path& assetFolder, std::string folder,
                           StartupHooks* hooks, ContentPreload* contentPreload)
    : contentFolder(std::move(folder)), preload(contentPreload),
      threads(std::make_unique<MultiThreadHandler>()), api(std::make_unique<APIManager>()),
      reporting(std::make_unique<ModelReporting>()),
      audience(std::make_unique<AudienceMeasurement>()), gameInfo(std::make_unique<GameInfo>()),
      notifications(std::make_unique<NotificationManager>()),
      loader(std::make_unique<LevelsLoader>(hooks)), player(std::make_unique<PlayerManager>()),
      localization(std::make_unique<Localization>(
          TextTable::Load((assetFolder / "i18n" / "fr.json").string()))),
      strings(std::make_unique<StringInfos>()),
      translations(std::make_unique<TranslationManager>(*localization)),
      rewardGauge(std::make_unique<RewardGaugeManager>()),
      rewards(std::make_unique<RewardManager>()) {
    strings->Start();
}

GameManagers::~GameManagers() {
    // A save still being written reads the progression record: it ends before the record goes.
    threads->WaitForWorkers();
    // Left alone, members would go in reverse declaration order, with strings and localization
    // destroyed before player and loader. These resets end the player and the loader while both
    // still exist.
    rewards.reset();
    rewardGauge.reset();
    translations.reset();
    player.reset();
    loader.reset();
}

void GameManagers::Start() {
    audience->Start();
    const auto started =
        preload != nullptr ? loader->Start(*preload) : loader->Start(contentFolder);
    // A failed load is only logged; the player's resources are started all the same.
    if (started == LevelsLoader::StartResult::Failed) {
        Log::Error("The content could not be loaded from " + contentFolder);
    }
    player->Start();
}

void GameManagers::Update() {
    threads->Update();
    loader->Update();
    player->Update();
}

void GameManagers::OnApplicationPause(bool paused) {
    player->OnApplicationPause(paused);
}

void GameManagers::OnApplicationQuit() {
    player->OnApplicationQuit();
}

} // namespace tavik
