#pragma once

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"

namespace tavik {

class Tween;

// A movement on the layout grid that an animation step can run like a tween: its own tween
// `myTween` (its delay and duration are what the step waits for) and two operations the base
// leaves empty.
class GridAnimation : public Component {
public:
    explicit GridAnimation(Node& owner, Tween* myTween = nullptr)
        : Component(owner), myTween(myTween) {}

    // The tween that carries the movement; it lives on the same object.
    Tween* myTween = nullptr;

    virtual void Execute(const AnimationCurve& /*curve*/, double /*duration*/) {}
    virtual void ExecuteReversed(const AnimationCurve& /*curve*/, double /*duration*/) {}
};

} // namespace tavik
