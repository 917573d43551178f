/*
 * Reads and writes the owner's local rotation, and bounds the area a loop can sweep without
 * consulting its angles.
 */
#include "platform/engine/RotationTween.h"

#include "platform/engine/Node.h"

#include <algorithm>
#include <cmath>

namespace tavik {

float RotationTween::Current() const {
    return Owner().LocalRotation();
}

void RotationTween::Write(const float& value) {
    Owner().SetLocalRotation(value);
}

std::optional<Rect> RotationTween::LoopReach(const Rect& covered) const {
    const Node& owner = Owner();
    // Scaled about the origin, without rotation or position, so that a corner's length is its
    // turning radius.
    const Rect scaled = Affine2D::FromTrs({0, 0}, 0, owner.LocalScale()).ApplyToRect(covered);
    // Turned any way, it stays within the circle through its farthest corner.
    float radius = 0;
    for (const Vec2 corner :
         {Vec2{scaled.MinX(), scaled.MinY()}, Vec2{scaled.MinX(), scaled.MaxY()},
          Vec2{scaled.MaxX(), scaled.MinY()}, Vec2{scaled.MaxX(), scaled.MaxY()}}) {
        // A rectangle from (-1, 0) to (3, 4) gives 5, hence a 10 by 10 square.
        radius = std::max(radius, std::hypot(corner.x, corner.y));
    }
    const Vec2 centre = owner.LocalPosition();
    return Rect{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
}

} // namespace tavik
