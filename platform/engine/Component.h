#pragma once

#include "platform/engine/FrameTime.h"

namespace tavik {

class Node;

// A piece of behaviour attached to a node (tweens, colliders): created by Node::AddComponent,
// owned by the node and destroyed with it. It is stepped once per frame while its node is active
// in the scene, so it stops with its node.
class Component {
public:
    explicit Component(Node& owner) : owner(&owner) {}
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& Owner() const { return *owner; }
    // Stepped by the frame (not at rest).
    bool IsStepping() const { return stepping; }

protected:
    friend class Node;
    friend class Scene;
    // Once per frame, after the routines, while the owner is active in the scene and the
    // component is stepping. The body here tells the frame that the kind has nothing to do each
    // frame, and the frame stops calling it: an override never calls it.
    virtual void Step(const FrameTime&);
    // The owner became active in the scene, or stopped being so.
    virtual void OnOwnerActivation(bool /*active*/) {}
    // A component at rest (a tween stopped) says so, and the frame stops stepping it until it
    // has work again: a thousand idle tweens cost a frame nothing.
    void SetStepping(bool value);
    // The draw list tells OffViewTweens each time its owner is placed or drawn again, so it can
    // find out whether the owner can be seen (looping tweens sleep while it cannot).
    void SetWatchesView(bool value);

private:
    Node* owner;
    bool stepping = true;
    bool watchesView = false;
    // Counted by its owner from AddComponent on.
    bool attached = false;
};

} // namespace tavik
