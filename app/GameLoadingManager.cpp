#include "app/GameLoadingManager.h"

#include "platform/Log.h"
#include "platform/engine/AlphaTween.h"

namespace tavik {

GameLoadingManager::GameLoadingManager(std::string name, std::function<void()> load,
                                       std::function<bool()> ready)
    : Node(std::move(name)), loadMainScene(std::move(load)), readyToLoad(std::move(ready)) {}

void GameLoadingManager::Start() {
    StartRoutine(Load());
}

Routine GameLoadingManager::LoadSceneAsync() {
    // Building the scene happens on the frame after the request, like a load in the background
    // that the loading screen keeps covering.
    co_await next_frame();
    if (loadMainScene) {
        loadMainScene();
    }
    sceneLoadingOperation.isDone = true;
}

Routine GameLoadingManager::Load() {
    co_await wait(FIRST_WAIT);
    if (LoadingAlphaTween != nullptr) {
        LoadingAlphaTween->PlayForward();
    }
    co_await wait(BEFORE_LOAD);
    // The content is read on a worker meanwhile: only a content too big for the waits holds
    // the screen longer, and never a frame.
    if (readyToLoad) {
        co_await until([this] { return readyToLoad(); });
    }
    Log::Info("Loading Scenes/Main");
    StartRoutine(LoadSceneAsync());
    co_await until([this] { return sceneLoadingOperation.isDone; });
    co_await wait(AFTER_LOAD);
    if (GlobalLoadingAlphaTween != nullptr) {
        GlobalLoadingAlphaTween->PlayForward();
        co_await until([tween = GlobalLoadingAlphaTween] { return !tween->IsEnabled(); });
    }
    if (loadingRoot != nullptr) {
        loadingRoot->SetActive(false);
    }
}

} // namespace tavik
