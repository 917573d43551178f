/*
 * Places a circle in world space through its owner's transform and tests it there, so circles on
 * differently scaled nodes are compared in the same units.
 */
#include "platform/engine/CircleCollider.h"

#include "platform/engine/BorderCollider.h"
#include "platform/engine/Node.h"

namespace tavik {

Vec2 CircleCollider::WorldCenter() const {
    return Owner().LocalToWorld(offset);
}

float CircleCollider::WorldRadius() const {
    return radius * Owner().LossyScale().x;
}

// Edges that just meet count: world radii 50 and 50 touch at distance 100.
bool CircleCollider::TouchesCircle(const CircleCollider& circle) const {
    return Vec2::Distance(WorldCenter(), circle.WorldCenter()) <=
           WorldRadius() + circle.WorldRadius();
}

bool CircleCollider::TouchesBorder(const BorderCollider& border) const {
    return border.TouchesCircle(*this);
}

} // namespace tavik
