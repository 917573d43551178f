#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/NodeRef.h"
#include "services/ParameterTable.h"
#include "shell/Menu.h"
#include "shell/Overlay.h"
#include "shell/Side.h"

#include <string>
#include <vector>

namespace tavik {

class GridManager;
class Tween;

// Switches from the current screen to another named one: slides both by one screen in a
// direction (or shows the new one in place under a tween the caller plays), hands the new one
// its parameter table and hides the old one when the movement is over. One switch at a time:
// a request made while a switch runs is dropped.
class NavigationManager : public Node {
public:
    struct MenuData {
        std::string menuName;
        Menu* menu = nullptr;
    };
    struct OverlayData {
        std::string overlayName;
        Overlay* overlay = nullptr;
    };

    // The first manager created while none is set; cleared when it goes.
    static inline NavigationManager* instance = nullptr;

    explicit NavigationManager(std::string name = "NavigationManager");
    ~NavigationManager() override;

    std::string currentMenuName = "MainMenu";
    Menu* currentMenu = nullptr;
    bool isNavigating = false;
    std::vector<MenuData> menuDatas;
    std::vector<OverlayData> overlayDatas;

    // Registers a screen; the one named currentMenuName becomes current.
    void RegisterMenu(const std::string& menuName, Menu& menu);
    // Anchors a screen to the UI root and gives it the two position tweens (one an axis) that
    // the switches slide it with.
    static void PrepareSlides(Menu& screen, Node& uiRoot);
    static constexpr double SLIDE_SECONDS = 0.45;
    void RegisterOverlay(const std::string& overlayName, Overlay& overlay);

    static void GoToNextMenuStatic(const std::string& menuName, Side moveType,
                                   const OptionalParameters& hash);
    // The sliding switch that then shows exactly the listed overlays of the new screen.
    static void GoToNextMenuStatic(const std::string& menuName, Side moveType,
                                   const OptionalParameters& hash,
                                   const std::vector<std::string>& overlayToEnable);
    // The switch in place, driven by the caller's tween.
    static void GoToNextMenuStatic(const std::string& menuName, Tween& tween,
                                   const OptionalParameters& hash);
    // The layout grid of the named screen, else of the named overlay; nullptr when neither is
    // registered or there is no manager.
    static GridManager* GetGridManagerStatic(const std::string& menuName);

    void GoToNextMenu(const std::string& menuName, Side moveType, const OptionalParameters& hash);
    void GoToNextMenuWithOverlay(const std::string& menuName, Side moveType,
                                 const OptionalParameters& hash,
                                 const std::vector<std::string>& overlayToEnable);
    void GoToNextMenu(const std::string& menuName, Tween& tween, const OptionalParameters& hash);

    // The first registered screen of that name, or nullptr.
    Menu* GetMenu(const std::string& menuName) const;
    Overlay* GetOverlay(const std::string& overlayName) const;
    bool IsInNavigation() const { return isNavigating; }
    // The name of the current screen ("" when there is none).
    std::string CurrentMenuName() const;

private:
    // Steps 1 to 4 of every switch: the old screen, or nullptr when the switch does not happen.
    bool BeginSwitch(const std::string& menuName, Menu*& old);
    void SlidingSwitch(const std::string& menuName, Side moveType, const OptionalParameters& hash,
                       const std::vector<std::string>* overlayToEnable);
    static void ReplaceMenu(Menu& old, Menu& next, Side moveType);
    static void SetDestinationPosition(Menu& screen, Side moveType);
    Routine DisableMenuIn(NodeRef<Menu> menu, double seconds);
};

} // namespace tavik
