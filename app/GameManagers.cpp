#include "app/GameManagers.h"

#include "content/LevelsLoader.h"
#include "content/MultiThreadHandler.h"
#include "platform/Log.h"
#include "progression/NotificationManager.h"
#include "progression/PlayerManager.h"
#include "services/APIManager.h"
#include "services/AudienceMeasurement.h"
#include "services/GameInfo.h"

namespace tavik {

GameManagers::GameManagers(std::string folder, StartupHooks* hooks)
    : contentFolder(std::move(folder)), threads(std::make_unique<MultiThreadHandler>()),
      api(std::make_unique<APIManager>()), audience(std::make_unique<AudienceMeasurement>()),
      gameInfo(std::make_unique<GameInfo>()),
      notifications(std::make_unique<NotificationManager>()),
      loader(std::make_unique<LevelsLoader>(hooks)), player(std::make_unique<PlayerManager>()) {}

GameManagers::~GameManagers() {
    // A save still being written reads the progression record: it ends before the record goes.
    threads->WaitForWorkers();
    player.reset();
    loader.reset();
}

void GameManagers::Start() {
    audience->Start();
    if (loader->Start(contentFolder) == LevelsLoader::StartResult::Failed) {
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
