#pragma once

#include "app/GameManagers.h"
#include "levels/LevelListStartupHooks.h"
#include "platform/engine/Node.h"
#include "services/GameTexts.h"

#include <string>

namespace tavik {

class AlertManager;
class MainMenu;
class Menu;
class NavigationManager;
class Panel;

// The main scene: every screen and overlay of the game under one full-screen panel, the
// navigation between them, the alert popups over them, and the game's managers. Built once
// behind the loading screen; the managers start with the scene's first frame.
class MainScene : public Node {
public:
    MainScene(std::string contentFolder, Vec2 screenSize);
    ~MainScene() override;

    NavigationManager& Navigation() { return *navigation; }
    AlertManager& Alerts() { return *alerts; }
    GameManagers& Managers() { return managers; }
    Panel& UIRoot() { return *uiRoot; }

    static constexpr double MOVE_SECONDS = 0.45;

protected:
    void Start() override;
    void Update(const FrameTime& time) override;

private:
    void BuildScreens();
    void BuildOverlays();
    void WireScreens();
    // Registers a screen with its two move tweens (horizontal, then vertical).
    Menu& AddScreen(std::unique_ptr<Menu> screen, bool registered = true);

    // The texts come first: screens take their labels' texts when they are built.
    GameTexts texts;
    LevelListStartupHooks levelListHooks;
    GameManagers managers;
    Panel* uiRoot = nullptr;
    NavigationManager* navigation = nullptr;
    AlertManager* alerts = nullptr;
    MainMenu* mainMenu = nullptr;
};

} // namespace tavik
