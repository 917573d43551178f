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

GameLoadingManager& Build(Node& sceneRoot, Vec2 screenSize, std::function<void()> loadMainScene);

} // namespace loadingscreen

} // namespace tavik
