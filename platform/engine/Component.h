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

protected:
    friend class Node;
    friend class Scene;
    // Once per frame, after the routines, while the owner is active in the scene.
    virtual void Step(const FrameTime&) {}
    // The owner became active in the scene, or stopped being so.
    virtual void OnOwnerActivation(bool /*active*/) {}

private:
    Node* owner;
};

} // namespace tavik
