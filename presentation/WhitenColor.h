#pragma once

#include "platform/engine/Component.h"

#include <functional>
#include <vector>

namespace tavik {

class Button;

// Gives every button of the scene, shown or hidden, a lighter pressed colour: on its first frame
// of each activation, when forceRefresh is set, each button's hover colour becomes its current
// colour and (on-screen keyboard keys apart) its pressed colour that colour made brighter by
// percentBrightness, with a 0.05 s transition.
class WhitenColor : public Component {
public:
    static constexpr double TRANSITION_SECONDS = 0.05;

    explicit WhitenColor(Node& owner) : Component(owner) {}

    std::vector<Button*> uibuttons;
    bool forceRefresh = false;
    float percentBrightness = 0.2f;
    // Tells the on-screen keyboard's keys, which keep their own pressed colour.
    std::function<bool(const Button&)> isKeyboardKey;

    // Applies now when forceRefresh is set.
    void Refresh();

protected:
    void OnOwnerActivation(bool active) override { pending = active; }
    void Step(const FrameTime&) override;

private:
    bool pending = false;
};

} // namespace tavik
