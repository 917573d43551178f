/*
 * Runs each screen switch from request to clean-up, with isNavigating as the lock. BeginSwitch
 * takes the lock, closes the old screen and makes the named one current. A sliding switch then
 * places the new screen beside the old one, initialises it, aims the tweens and plays them, while
 * the other kind shows it in place under the caller's tween. DisableMenuIn waits for the movement
 * to end, hides the old screen, notifies both and releases the lock. With no old screen to slide
 * away, the sliding path finishes at once without that routine.
 */
#include "shell/NavigationManager.h"

#include "platform/Log.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/PositionTween.h"

namespace tavik {

namespace {

// One screen of the panel's size in the direction of travel.
Vec2 TravelOffset(const Panel* panel, Side moveType) {
    // A null panel gives a zero offset. For a panel 1080 wide, LEFT gives (-1080, 0).
    const float width = panel != nullptr ? panel->Width() : 0;
    const float height = panel != nullptr ? panel->Height() : 0;
    switch (moveType) {
    case Side::LEFT:
        return {-width, 0};
    case Side::RIGHT:
        return {width, 0};
    case Side::BOTTOM:
        return {0, -height};
    case Side::TOP:
        return {0, height};
    }
    return {};
}

// Menu::Start sets myPanel, so before that the screen itself supplies the size.
Panel* PanelOf(Menu& screen) {
    return screen.myPanel != nullptr ? screen.myPanel : &screen;
}

} // namespace

NavigationManager::NavigationManager(std::string name) : Node(std::move(name)) {
    if (instance == nullptr) {
        instance = this;
    }
}

NavigationManager::~NavigationManager() {
    // A second manager never became the instance, so its end must not clear the first one's
    // pointer.
    if (instance == this) {
        instance = nullptr;
    }
}

void NavigationManager::PrepareSlides(Menu& screen, Node& uiRoot) {
    screen.SetAnchor(uiRoot);
    // Menu::Start fetches these by index, so they must be added before it runs and ahead of any
    // other position tween on the screen.
    for (int axis = 0; axis < 2; ++axis) {
        auto& move = screen.AddComponent<PositionTween>();
        move.SetDuration(SLIDE_SECONDS);
        move.SetCurve(AnimationCurve::EaseInOut());
    }
}

void NavigationManager::RegisterMenu(const std::string& menuName, Menu& menu) {
    menuDatas.push_back({menuName, &menu});
    // Only the first match becomes current; a later screen of the same name is stored but does not
    // replace it.
    if (currentMenu == nullptr && menuName == currentMenuName) {
        currentMenu = &menu;
    }
}

void NavigationManager::RegisterOverlay(const std::string& overlayName, Overlay& overlay) {
    overlayDatas.push_back({overlayName, &overlay});
}

void NavigationManager::GoToNextMenuStatic(const std::string& menuName, Side moveType,
                                           const OptionalParameters& hash) {
    if (instance != nullptr) {
        instance->GoToNextMenu(menuName, moveType, hash);
    }
}

void NavigationManager::GoToNextMenuStatic(const std::string& menuName, Side moveType,
                                           const OptionalParameters& hash,
                                           const std::vector<std::string>& overlayToEnable) {
    if (instance != nullptr) {
        instance->GoToNextMenuWithOverlay(menuName, moveType, hash, overlayToEnable);
    }
}

void NavigationManager::GoToNextMenuStatic(const std::string& menuName, Tween& tween,
                                           const OptionalParameters& hash) {
    if (instance != nullptr) {
        instance->GoToNextMenu(menuName, tween, hash);
    }
}

GridManager* NavigationManager::GetGridManagerStatic(const std::string& menuName) {
    if (instance == nullptr) {
        return nullptr;
    }
    // A registered screen decides the answer even if its grid is null; the overlays are then not
    // consulted.
    if (const Menu* menu = instance->GetMenu(menuName)) {
        return menu->gridManager;
    }
    if (const Overlay* overlay = instance->GetOverlay(menuName)) {
        return overlay->gridManager;
    }
    return nullptr;
}

Menu* NavigationManager::GetMenu(const std::string& menuName) const {
    for (const MenuData& data : menuDatas) {
        if (data.menuName == menuName) {
            return data.menu;
        }
    }
    return nullptr;
}

Overlay* NavigationManager::GetOverlay(const std::string& overlayName) const {
    for (const OverlayData& data : overlayDatas) {
        if (data.overlayName == overlayName) {
            return data.overlay;
        }
    }
    return nullptr;
}

std::string NavigationManager::CurrentMenuName() const {
    return currentMenu != nullptr ? currentMenu->Name() : std::string();
}

// On true the lock stays held and the caller must see that it is released. The old screen can
// still be null then, when no screen was current.
bool NavigationManager::BeginSwitch(const std::string& menuName, Menu*& old) {
    if (isNavigating) {
        return false;
    }
    isNavigating = true;
    old = currentMenu;
    if (old != nullptr) {
        old->Close();
    }
    Menu* next = GetMenu(menuName);
    if (next == nullptr) {
        Log::Error("[NavigationManager] Menu : " + menuName + " n'existe pas");
        // The game stays on the screen it was on, and the next request is taken.
        isNavigating = false;
        return false;
    }
    currentMenu = next;
    return true;
}

void NavigationManager::GoToNextMenu(const std::string& menuName, Side moveType,
                                     const OptionalParameters& hash) {
    SlidingSwitch(menuName, moveType, hash, nullptr);
}

void NavigationManager::GoToNextMenuWithOverlay(const std::string& menuName, Side moveType,
                                                const OptionalParameters& hash,
                                                const std::vector<std::string>& overlayToEnable) {
    SlidingSwitch(menuName, moveType, hash, &overlayToEnable);
}

void NavigationManager::SlidingSwitch(const std::string& menuName, Side moveType,
                                      const OptionalParameters& hash,
                                      const std::vector<std::string>* overlayToEnable) {
    Menu* old = nullptr;
    if (!BeginSwitch(menuName, old)) {
        return;
    }
    Menu& next = *currentMenu;
    if (old == nullptr) {
        // Nothing to slide away from: the new screen simply shows.
        next.SetActive(true);
        next.Init(hash);
        if (overlayToEnable != nullptr) {
            next.EnableAllOverlay(*overlayToEnable);
        }
        next.StartAfterAnimation();
        isNavigating = false;
        return;
    }
    // The order matters: the new screen gets its starting place and becomes active before Init,
    // and the destinations are computed from the positions both screens hold after it.
    ReplaceMenu(*old, next, moveType);
    next.Init(hash);
    SetDestinationPosition(*old, moveType);
    SetDestinationPosition(next, moveType);
    old->PlayMoveTween(moveType);
    next.PlayMoveTween(moveType);
    // ReplaceMenu has shown all the new screen's overlays. A list narrows them down here; without
    // one they all stay shown.
    if (overlayToEnable != nullptr) {
        next.EnableAllOverlay(*overlayToEnable);
    }
    // The old screen's tween sets the waiting time for both screens; without a tween the wait is
    // zero seconds.
    const PositionTween* oldTween = old->MoveTween(moveType);
    StartRoutine(DisableMenuIn(NodeRef<Menu>(old), oldTween != nullptr ? oldTween->Duration() : 0));
}

void NavigationManager::GoToNextMenu(const std::string& menuName, Tween& tween,
                                     const OptionalParameters& hash) {
    Menu* old = nullptr;
    if (!BeginSwitch(menuName, old)) {
        return;
    }
    Menu& next = *currentMenu;
    // The new screen and its overlays take the old one's place, so the caller's tween covers a
    // change on the spot.
    const Vec2 place = old != nullptr ? old->LocalPosition() : next.LocalPosition();
    next.SetLocalPosition(place);
    next.SetActive(true);
    for (Menu* shown : next.overlay) {
        shown->SetLocalPosition(place);
        shown->SetActive(true);
    }
    next.Init(hash);
    tween.PlayForward();
    StartRoutine(DisableMenuIn(NodeRef<Menu>(old), tween.Duration()));
}

// With the old screen at (0, 0), 1080 wide and moving LEFT, the new one waits at (1080, 0). The
// same offset of -1080 then brings it to (0, 0).
void NavigationManager::ReplaceMenu(Menu& old, Menu& next, Side moveType) {
    // The new screen waits one screen away on the side it comes from.
    const Vec2 place = old.LocalPosition() - TravelOffset(PanelOf(old), moveType);
    next.SetLocalPosition(place);
    for (Menu* shown : next.overlay) {
        shown->SetLocalPosition(place);
        shown->SetActive(true);
    }
    next.SetActive(true);
}

void NavigationManager::SetDestinationPosition(Menu& screen, Side moveType) {
    PositionTween* tween = screen.MoveTween(moveType);
    if (tween == nullptr) {
        return;
    }
    const Vec2 start = screen.LocalPosition();
    // Both ends equal the current place during the reset, so it cannot shift the screen whichever
    // end it applies. The real destination is set only afterwards.
    tween->SetFrom(start);
    tween->SetTo(start);
    tween->ResetToBeginning();
    const Vec2 end = start + TravelOffset(PanelOf(screen), moveType);
    tween->SetTo(end);
    for (Menu* shown : screen.overlay) {
        PositionTween* overlayTween = shown->MoveTween(moveType);
        if (overlayTween == nullptr) {
            continue;
        }
        const Vec2 current = shown->LocalPosition();
        overlayTween->SetFrom(current);
        overlayTween->SetTo(current);
        overlayTween->ResetToBeginning();
        // Overlays start from their own position but end where their screen ends, so the two line
        // up after the slide.
        overlayTween->SetTo(end);
    }
}

// Holds a node reference because the old screen may be destroyed during the wait; its steps are
// then skipped, while the new screen is still notified and the lock released.
Routine NavigationManager::DisableMenuIn(NodeRef<Menu> menu, double seconds) {
    Log::Info("Start Disable Menu");
    co_await wait(seconds);
    Menu* old = menu.Get();
    Menu* next = currentMenu;
    if (old != nullptr) {
        old->SetActive(false);
        for (Menu* shown : old->overlay) {
            // The old screen's overlay can be the new screen itself, which must not be hidden.
            if (next == nullptr || shown->Name() != next->Name()) {
                shown->SetActive(false);
            }
            if (next == nullptr) {
                continue;
            }
            // An overlay the new screen carries under the same name stays shown.
            for (Menu* carried : next->overlay) {
                if (carried->Name() == shown->Name()) {
                    carried->SetActive(true);
                }
            }
        }
    }
    if (next != nullptr) {
        next->StartAfterAnimation();
    }
    if (old != nullptr) {
        old->CloseAfterAnimation();
    }
    // Released last: a switch requested from StartAfterAnimation or CloseAfterAnimation above is
    // still dropped.
    isNavigating = false;
}

} // namespace tavik
