#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace tavik {

class Collider;

// Finds, once per frame, which pairs of active colliders touch, and reports the pairs that began
// or stopped touching since the last frame to the colliders that asked for contact events.
// An overlap test per pair per frame: fine for the few colliders of a screen.
class ContactSystem {
public:
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Step();
    std::size_t ColliderCount() const { return colliders.size(); }

private:
    std::vector<Collider*> colliders;
    std::set<std::pair<std::uint64_t, std::uint64_t>> touching;
};

} // namespace tavik
