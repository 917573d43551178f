/*
 * Turns the Escape key into a tap on the current menu's way-back button. Start subscribes to the
 * scene's key events under this node's address, and the destructor unsubscribes with the same
 * address.
 */
#include "shell/BackKey.h"

#include "platform/engine/Button.h"
#include "platform/engine/Scene.h"
#include "shell/Menu.h"
#include "shell/NavigationManager.h"

namespace tavik {

BackKey::BackKey(std::string name, NavigationManager& navigation)
    : Node(std::move(name)), navigation(navigation) {}

BackKey::~BackKey() {
    if (listenedScene != nullptr) {
        listenedScene->OnKeyDown().Remove(this);
    }
}

void BackKey::Start() {
    listenedScene = GetScene();
    if (listenedScene != nullptr) {
        // Removing first keeps a repeated Start from registering the handler twice.
        listenedScene->OnKeyDown().Remove(this);
        listenedScene->OnKeyDown().Add(this, [this](Key key) {
            if (key == Key::Escape) {
                OnEscape();
            }
        });
    }
}

void BackKey::OnEscape() {
    const Menu* menu = navigation.currentMenu;
    if (menu == nullptr || menu->wayBack == nullptr || navigation.IsInNavigation() ||
        !menu->wayBack->TakesTaps()) {
        return;
    }
    const Vec2 at = listenedScene->WorldToScreen(menu->wayBack->WorldBounds().Center());
    // The button found at that point must be the way back itself, so anything else reported there
    // stops the key.
    if (listenedScene->ButtonAt(at) == menu->wayBack) {
        listenedScene->Tap(at);
    }
}

} // namespace tavik
