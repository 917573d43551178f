#pragma once

#include "platform/ManualWallClock.h"
#include "platform/headless/DriverApp.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tavik {

class ContentPreload;
class DataDirectoryLock;
class DesktopServices;
class MainScene;
class Node;
class PreferenceStore;
class WallClock;

// The whole game for one data directory: the desktop services, the scene with the loading
// screen, and the main scene it loads. The window and the headless driver both run it; the
// driver restarts it on the same data directory.
class GameApp final : public DriverApp {
public:
    struct Options {
        std::filesystem::path assetFolder;
        std::filesystem::path contentFolder;
        // The player's data directory; the default one when not given.
        std::optional<std::string> dataDir;
        // The wall clock the game reads; the app's own manual clock when not given (the driver's).
        tavik::WallClock* wallClock = nullptr;
        // Gives a new scene what it measures text and draws sprites with (the backend's).
        std::function<void(Scene&)> attachBackend;
        // Asks the backend for the pictures of a tree about to be shown (the window's), once the
        // main scene is laid out under the loading screen.
        std::function<void(const Scene&, const Node&)> warmRasters;
        // The screen the game is shown on, in pixels: the device's layouts follow its size.
        int screenWidth = 1080;
        int screenHeight = 1920;
        // Keeps the display awake while the game asks for it (the window's); none headless.
        std::function<void(bool)> keepAwake;
        // How the rewarded videos answer (LocalRewardedVideo::ParseMode); ready when empty.
        std::string videoMode;
        // The frames follow the real time (the window's): the loading screen goes on waiting
        // while the content is read in the background. Otherwise (scripted frames, which take no
        // real time) the content is waited for when the loading screen asks for it, as the real
        // time between frames would let it end.
        bool realTimeFrames = false;
        // Told, once the content has been read in the background, why it cannot be played
        // (the loading screen then goes on to an empty game unless this stops the app).
        std::function<void(const std::string& error)> contentFailed;
        // Where the game's draws start (the driver's: a script repeats its draws, the mascot's
        // clips included); from the system's entropy when not given.
        std::optional<std::uint64_t> randomSeed;
    };

    explicit GameApp(Options options);
    ~GameApp() override;

    // False when the data directory cannot be made or used, or another game runs on it.
    bool Ready() const { return dataDir.has_value(); }
    // Why the app is not ready, in one line.
    const std::string& StartError() const { return startError; }
    // The data directory is held by another running game.
    bool DirectoryInUse() const { return directoryInUse; }
    // The data directory chosen, ready or not ("" when there is no home to put it in).
    const std::filesystem::path& ChosenDirectory() const { return chosenDir; }

    void Start() override;
    void Quit() override;
    Scene& CurrentScene() override;
    std::string CurrentScreen() const override;
    std::string TapBlocker() const override;
    PreferenceStore& Store() override;
    void SettleBackgroundWork() override;
    ManualWallClock& WallClock() override { return manualClock; }
    Node* KeyForCharacter(const std::string& character) override;
    bool SeedRandom(std::uint64_t seed) override;
    bool SetRewardedVideos(const std::string& mode) override;

    bool Running() const { return scene != nullptr; }
    // The main scene once the loading screen has loaded it, else nullptr.
    MainScene* Main() const { return mainScene; }

private:
    void LoadMainScene();
    // The loading screen's question: is the content read (and told of when it failed)?
    bool ContentRead();
    // Tells the device facts about the screen the game is shown on.
    void DescribeScreen();
    void SetUpVideos();
    void Teardown();

    Options options;
    std::filesystem::path chosenDir;
    std::string startError;
    std::optional<std::filesystem::path> dataDir;
    // Held for the app's whole life, across restarts, so that no other game saves over this one.
    std::unique_ptr<DataDirectoryLock> lock;
    bool directoryInUse = false;
    ManualWallClock manualClock;
    std::unique_ptr<DesktopServices> services;
    // The data directory's store while the app is stopped (the services own it while it runs).
    std::unique_ptr<PreferenceStore> idleStore;
    std::optional<std::uint64_t> randomSeed;
    // The content documents, read from the start of the loading screen.
    std::unique_ptr<ContentPreload> contentPreload;
    bool contentFailureTold = false;
    std::unique_ptr<Scene> scene;
    MainScene* mainScene = nullptr;
};

} // namespace tavik
