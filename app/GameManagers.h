#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace tavik {

class APIManager;
class AudienceMeasurement;
class ContentPreload;
class GameInfo;
class LevelsLoader;
class Localization;
class ModelReporting;
class MultiThreadHandler;
class NotificationManager;
class PlayerManager;
class RewardGaugeManager;
class StartupHooks;
class RewardManager;
class StringInfos;
class TranslationManager;

// The game's managers that are not scene objects, created with the main scene in the order they
// become their instances and gone with it in reverse: background saves, event reporting, game
// information, notifications, the content and progression, the player's resources, the French
// texts with their display parameters, the reward gauge and the rewards.
class GameManagers {
public:
    // hooks: what the content start-up hands the level list to (nothing when null).
    // The French texts come from assetFolder, the content documents from contentFolder, or from
    // `preload` when one reads them already.
    GameManagers(const std::filesystem::path& assetFolder, std::string contentFolder,
                 StartupHooks* hooks = nullptr, ContentPreload* preload = nullptr);
    ~GameManagers();
    GameManagers(const GameManagers&) = delete;
    GameManagers& operator=(const GameManagers&) = delete;

    // When the main scene starts: content and progression, then the player's resources.
    void Start();
    // Once per frame.
    void Update();
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    LevelsLoader& Loader() { return *loader; }
    PlayerManager& Player() { return *player; }
    MultiThreadHandler& Threads() { return *threads; }
    // The French texts the screens show, with the display parameters.
    Localization& Texts() { return *localization; }

private:
    std::string contentFolder;
    ContentPreload* preload;
    std::unique_ptr<MultiThreadHandler> threads;
    std::unique_ptr<APIManager> api;
    std::unique_ptr<ModelReporting> reporting;
    std::unique_ptr<AudienceMeasurement> audience;
    std::unique_ptr<GameInfo> gameInfo;
    std::unique_ptr<NotificationManager> notifications;
    std::unique_ptr<LevelsLoader> loader;
    std::unique_ptr<PlayerManager> player;
    std::unique_ptr<Localization> localization;
    std::unique_ptr<StringInfos> strings;
    std::unique_ptr<TranslationManager> translations;
    std::unique_ptr<RewardGaugeManager> rewardGauge;
    std::unique_ptr<RewardManager> rewards;
};

} // namespace tavik
