#pragma once

#include "platform/engine/NodeRef.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/Widget.h"

namespace tavik {

class Sprite;
class Tween;

// The tutorial's pointing hand: a halo that grows under the spot and a hand whose fingertip
// rests on it, tapping in a loop while it shows. Opening and closing are tweens, so the hand can
// be called back while it still opens; the last call wins. Placed where it stands, or following a
// widget it points at.
class FTUEHand : public Widget {
public:
    static constexpr double OPEN_SECONDS = 0.3;
    static constexpr double TAP_SECONDS = 0.45;

    explicit FTUEHand(std::string name = "FTUEHand");

    // The hand fading in and out, then the halo growing and shrinking.
    Tween* Step1AnimOpen = nullptr;
    Tween* Step2AnimOpen = nullptr;
    Tween* Step1AnimClose = nullptr;
    Tween* Step2AnimClose = nullptr;
    // The tapping loop on the hand's own part.
    Tween* Step3Anim = nullptr;
    RoutineHandle ActivateRoutine;
    RoutineHandle DisableRoutine;
    bool Activated = false;

    // Opens the hand and starts it tapping; nothing while its object is not active in the scene.
    void ActivateHand();
    // Stops the tapping and closes the hand; nothing while its object is not active in the scene.
    void DisableHand();

    // Stands on that widget's centre, moved by offset, every frame until told otherwise.
    void Follow(Widget* target, Vec2 offset = {});
    // Draws its parts at that depth and just above, in the panel they stand in.
    void SetPartsDepth(int depth);

protected:
    void LateUpdate(const FrameTime& time) override;

private:
    Routine Activate();
    Routine Disable();

    Widget* body = nullptr;
    Sprite* halo = nullptr;
    Widget* tap = nullptr;
    Sprite* hand = nullptr;
    NodeRef<Widget> target;
    Vec2 offset{};
};

} // namespace tavik
