#include "app/GameApp.h"

#include "app/DesktopServices.h"
#include "app/LoadingScreen.h"
#include "app/MainScene.h"
#include "app/SavingProblemNotice.h"
#include "content/ContentPreload.h"
#include "content/MultiThreadHandler.h"
#include "platform/DataDirectory.h"
#include "platform/DataDirectoryLock.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/ads/LocalRewardedVideo.h"
#include "platform/device/DesktopDeviceInfo.h"
#include "platform/engine/Node.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/OpenPreferenceStore.h"
#include "platform/store/PreferenceStore.h"
#include "shell/NavigationManager.h"
#include "shell/RewardedVideoClip.h"
#include "shell/VirtualKeyBoardManager.h"
#include "shell/VirtualKeyboardKey.h"

namespace tavik {

namespace {

// The main scene's widgets take their sizes in its first frames: its pictures are asked for
// after those, while the loading screen still covers it for a few seconds.
constexpr int FRAMES_BEFORE_WARMING = 2;

Routine WarmWhenLaidOut(std::function<void()> warm) {
    for (int i = 0; i < FRAMES_BEFORE_WARMING; ++i) {
        co_await next_frame();
    }
    warm();
}

// Keeps the platform services moving once per frame, before the game's own updates.
class ServicePump final : public Node {
public:
    ServicePump(std::string name, DesktopServices& services)
        : Node(std::move(name)), services(services) {}

protected:
    void Update(const FrameTime& /*time*/) override { services.Update(); }

private:
    DesktopServices& services;
};

} // namespace

GameApp::GameApp(Options appOptions)
    : options(std::move(appOptions)),
      chosenDir(ChooseDataDirectory(options.dataDir, DataDirectoryEnvironment::FromProcess())),
      dataDir(PrepareDataDirectory(options.dataDir, DataDirectoryEnvironment::FromProcess(),
                                   &startError)),
      randomSeed(options.randomSeed) {
    if (!dataDir) {
        return;
    }
    lock = std::make_unique<DataDirectoryLock>(*dataDir);
    if (!lock->Held()) {
        directoryInUse = lock->Status() == DataDirectoryLock::State::InUse;
        startError = "cannot use the data directory " + dataDir->string() + ": " + lock->Reason();
        Log::Error(startError);
        // Nothing of the directory is touched: not even its store is opened.
        dataDir.reset();
    }
}

GameApp::~GameApp() {
    Teardown();
}

void GameApp::Start() {
    Teardown();
    // One connection to the data directory's database at a time.
    idleStore.reset();
    if (!dataDir) {
        Log::Error("No data directory could be made: the game cannot start");
        return;
    }
    tavik::WallClock& wall = options.wallClock != nullptr ? *options.wallClock : manualClock;
    services = std::make_unique<DesktopServices>(*dataDir, wall);
    DescribeScreen();
    SetUpVideos();
    scene = std::make_unique<Scene>(services->Clock());
    if (randomSeed) {
        services->RandomSource().Seed(*randomSeed);
    }
    if (options.attachBackend) {
        options.attachBackend(*scene);
    }
    scene->Root().AddChild<ServicePump>("ServicePump", *services);
    scene->Root().AddChild<SavingProblemNotice>("SavingProblemNotice", services->Store());
    // The content is read while the loading screen waits, not in the frame that loads the scene.
    contentPreload = std::make_unique<ContentPreload>(options.contentFolder.string());
    contentFailureTold = false;
    loadingscreen::Build(
        scene->Root(), scene->ScreenSize(), [this] { LoadMainScene(); },
        [this] { return ContentRead(); });
}

void GameApp::DescribeScreen() {
    DesktopDeviceInfo& device = services->Device();
    device.SetScreen(
        options.screenWidth, options.screenHeight,
        DesktopDeviceInfo::DotsPerInchAsDevice(options.screenWidth, options.screenHeight));
    if (options.keepAwake) {
        device.SetKeepAwakeHook(options.keepAwake);
    }
}

bool GameApp::ContentRead() {
    if (!options.realTimeFrames) {
        contentPreload->Wait();
    }
    if (!contentPreload->Ready()) {
        return false;
    }
    if (!contentPreload->Error().empty() && options.contentFailed && !contentFailureTold) {
        contentFailureTold = true;
        options.contentFailed(contentPreload->Error());
    }
    return true;
}

void GameApp::LoadMainScene() {
    auto main = std::make_unique<MainScene>(options.assetFolder, options.contentFolder.string(),
                                            scene->ScreenSize(), contentPreload.get());
    mainScene = main.get();
    services->Videos().SetPlayer(&main->VideoClip());
    // Under the loading screen, which is drawn over everything until it fades.
    scene->Root().AdoptChild(std::move(main));
    if (options.warmRasters) {
        mainScene->StartRoutine(
            WarmWhenLaidOut([this] { options.warmRasters(*scene, *mainScene); }));
    }
}

void GameApp::Quit() {
    if (scene) {
        scene->NotifyQuit();
    }
    Teardown();
}

void GameApp::Teardown() {
    mainScene = nullptr;
    scene.reset();
    contentPreload.reset();
    services.reset();
}

Scene& GameApp::CurrentScene() {
    return *scene;
}

std::string GameApp::CurrentScreen() const {
    if (mainScene == nullptr || NavigationManager::instance == nullptr) {
        return {};
    }
    return NavigationManager::instance->CurrentMenuName();
}

std::string GameApp::TapBlocker() const {
    if (scene == nullptr) {
        return "the game is stopped";
    }
    // The loading screen is drawn over everything and takes the taps until it is hidden, so a
    // screen already current behind it cannot be reached yet.
    const Node* loading = scene->Root().Find(loadingscreen::ROOT_NAME);
    if (mainScene == nullptr || (loading != nullptr && loading->ActiveInHierarchy())) {
        return "the loading screen covers it";
    }
    if (NavigationManager::instance != nullptr && NavigationManager::instance->IsInNavigation()) {
        return "a screen switch is sliding";
    }
    return {};
}

void GameApp::SettleBackgroundWork() {
    if (mainScene == nullptr) {
        return;
    }
    MultiThreadHandler& threads = mainScene->Managers().Threads();
    threads.WaitForWorkers();
    threads.Update();
    // The completions hand their texts to the store's writer thread: their commits land too.
    Store().WaitForWrites();
}

PreferenceStore& GameApp::Store() {
    if (services) {
        return services->Store();
    }
    if (!idleStore) {
        const tavik::WallClock& wall =
            options.wallClock != nullptr ? *options.wallClock : manualClock;
        idleStore = dataDir ? OpenPreferenceStore(*dataDir, wall)
                            : std::make_unique<MemoryPreferenceStore>();
    }
    return *idleStore;
}

void GameApp::SetUpVideos() {
    const auto mode = LocalRewardedVideo::ParseMode(options.videoMode);
    if (!options.videoMode.empty() && mode) {
        services->Videos().SetMode(*mode);
    }
}

bool GameApp::SetRewardedVideos(const std::string& mode) {
    if (!LocalRewardedVideo::ParseMode(mode)) {
        return false;
    }
    options.videoMode = mode;
    if (services) {
        SetUpVideos();
    }
    return true;
}

bool GameApp::SeedRandom(std::uint64_t seed) {
    randomSeed = seed;
    if (services) {
        services->RandomSource().Seed(seed);
    }
    return true;
}

Node* GameApp::KeyForCharacter(const std::string& character) {
    VirtualKeyBoardManager* keyboard = VirtualKeyBoardManager::instance;
    if (keyboard == nullptr || !keyboard->IsListening()) {
        return nullptr;
    }
    return keyboard->FindKey(text::ToUpper(character));
}

} // namespace tavik
