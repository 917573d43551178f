#pragma once

#include <memory>
#include <string>

namespace tavik {

class APIManager;
class AudienceMeasurement;
class GameInfo;
class LevelsLoader;
class MultiThreadHandler;
class NotificationManager;
class PlayerManager;
class StartupHooks;

// The game's managers that are not scene objects, created with the main scene in the order they
// become their instances and gone with it in reverse: background saves, event reporting, game
// information, notifications, the content and progression, the player's resources.
class GameManagers {
public:
    // hooks: what the content start-up hands the level list to (nothing when null).
    explicit GameManagers(std::string contentFolder, StartupHooks* hooks = nullptr);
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

private:
    std::string contentFolder;
    std::unique_ptr<MultiThreadHandler> threads;
    std::unique_ptr<APIManager> api;
    std::unique_ptr<AudienceMeasurement> audience;
    std::unique_ptr<GameInfo> gameInfo;
    std::unique_ptr<NotificationManager> notifications;
    std::unique_ptr<LevelsLoader> loader;
    std::unique_ptr<PlayerManager> player;
};

} // namespace tavik
