/*
 * Enters a collider into its scene's contacts when its owner becomes active and takes it out when
 * the owner stops being so; being enabled is a separate test, made by IsLive.
 */
#include "platform/engine/Collider.h"

#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"

#include <atomic>

namespace tavik {

namespace {
std::atomic<std::uint64_t> nextColliderId{1};
} // namespace

Collider::Collider(Node& owner) : Component(owner), id(nextColliderId++) {}

// The contact system holds plain pointers, so a collider still registered must leave before its
// memory goes.
Collider::~Collider() {
    if (registered && Owner().GetScene() != nullptr) {
        Owner().GetScene()->Contacts().Unregister(*this);
    }
}

bool Collider::IsLive() const {
    return enabled && Owner().ActiveInHierarchy() && !Owner().IsDestroyed();
}

void Collider::OnOwnerActivation(bool active) {
    Scene* scene = Owner().GetScene();
    if (scene == nullptr || active == registered) {
        return;
    }
    if (active) {
        scene->Contacts().Register(*this);
    } else {
        scene->Contacts().Unregister(*this);
    }
    registered = active;
}

} // namespace tavik
