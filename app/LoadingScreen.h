#pragma once

#include <functional>

namespace tavik {

class GameLoadingManager;
class Node;
struct Vec2;

// The loading scene's look: a soft gradient, the game's title, the mascot in a turning ring and
// "Chargement…", over everything else; with its GameLoadingManager, which hides it when the main
// scene is up.
namespace loadingscreen {

inline constexpr const char* ROOT_NAME = "LoadingScreen";

// `readyToLoad`, when given, holds the main scene's load until it says yes.
GameLoadingManager& Build(Node& sceneRoot, Vec2 screenSize, std::function<void()> loadMainScene,
                          std::function<bool()> readyToLoad = {});

} // namespace loadingscreen

} // namespace tavik
