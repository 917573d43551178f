#pragma once

#include "platform/engine/Node.h"

#include <functional>

namespace tavik {

class AlphaTween;

// The loading scene's conductor: after a short pause it brings the loading content in, starts
// loading the main scene behind it, and once that is loaded and a moment has passed, fades the
// whole loading screen out and hides it.
class GameLoadingManager : public Node {
public:
    static constexpr double FIRST_WAIT = 0.5;
    static constexpr double BEFORE_LOAD = 1;
    static constexpr double AFTER_LOAD = 2;

    // The background load of the main scene: done once the scene is added to the open one.
    struct SceneLoadOperation {
        bool isDone = false;
    };

    // `loadMainScene` builds the main scene and adds it to the open scene, once `readyToLoad`
    // (when given) says what it needs is ready: the content read in the background.
    GameLoadingManager(std::string name, std::function<void()> loadMainScene,
                       std::function<bool()> readyToLoad = {});

    // Over the whole loading screen (fades it out) and over its content (brings it in).
    AlphaTween* GlobalLoadingAlphaTween = nullptr;
    AlphaTween* LoadingAlphaTween = nullptr;
    SceneLoadOperation sceneLoadingOperation;

    // The object hidden at the end: the loading screen's root.
    Node* loadingRoot = nullptr;

protected:
    void Start() override;

private:
    Routine Load();
    Routine LoadSceneAsync();

    std::function<void()> loadMainScene;
    std::function<bool()> readyToLoad;
};

} // namespace tavik
