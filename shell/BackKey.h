#pragma once

#include "platform/engine/Node.h"

namespace tavik {

class NavigationManager;
class Scene;

// The desktop's back key: Escape taps the current screen's way back (its `wayBack` button), as
// the player's finger would, when that button could take the tap now. Nothing happens on a screen
// without one, while a switch slides, or while something covers the button (an alert, the
// tutorial's overlay): what the player sees decides, as for a tap.
class BackKey final : public Node {
public:
    BackKey(std::string name, NavigationManager& navigation);
    ~BackKey() override;

protected:
    void Start() override;

private:
    void OnEscape();

    NavigationManager& navigation;
    Scene* listenedScene = nullptr;
};

} // namespace tavik
