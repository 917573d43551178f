#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/NodeRef.h"

namespace tavik {

class Widget;

// Keeps its widget (a particle effect) drawn just in front of or just behind a reference widget,
// whatever their depths, by following the reference's place in the drawing order every frame.
class RenderQueueModifier : public Component {
public:
    enum class RenderQueueMode { InFront = 1, Behind = -1 };

    explicit RenderQueueModifier(Node& owner) : Component(owner) {}

    NodeRef<const Widget> widget;
    RenderQueueMode mode = RenderQueueMode::Behind;
    // Added to the mode's side; only its sign can move the effect across the reference.
    int addQueue = 0;
    // The side last applied: +1 in front, -1 behind, 0 at the reference's own place.
    int renderQueue = 0;

    // Follows `reference` from now on, on that side.
    void Follow(const Widget* reference, RenderQueueMode newMode);
    // Applies the order now; also done every frame. Nothing while the reference is gone.
    void Apply();

protected:
    void Step(const FrameTime&) override { Apply(); }
};

} // namespace tavik
