/*
 * Tests a circle against the edges of an axis-aligned world rectangle, taken from the owning
 * widget or from a size set on the collider.
 */
#include "platform/engine/BorderCollider.h"

#include "platform/engine/CircleCollider.h"
#include "platform/engine/Widget.h"

#include <algorithm>
#include <array>

namespace tavik {

Rect BorderCollider::WorldRect() const {
    const auto* widget = dynamic_cast<const Widget*>(&Owner());
    if (!ownSize && widget != nullptr) {
        return widget->WorldBounds();
    }
    const Vec2 size = ownSize.value_or(Vec2{});
    const Affine2D world = Owner().WorldTransform();
    const std::array<Vec2, 4> corners{
        world.Apply({-size.x / 2, -size.y / 2}), world.Apply({-size.x / 2, size.y / 2}),
        world.Apply({size.x / 2, size.y / 2}), world.Apply({size.x / 2, -size.y / 2})};
    // A rotated size becomes its upright bounds, not a slanted outline.
    return Rect::Bounding(corners);
}

bool BorderCollider::TouchesCircle(const CircleCollider& circle) const {
    const Rect rect = WorldRect();
    const Vec2 c = circle.WorldCenter();
    const float r = circle.WorldRadius();
    if (rect.Contains(c)) {
        const float toEdge =
            std::min({c.x - rect.MinX(), rect.MaxX() - c.x, c.y - rect.MinY(), rect.MaxY() - c.y});
        // From inside, only reaching the nearest edge counts: in a 10 by 10 rectangle a circle of
        // radius 3 at the middle is 5 away and does not touch.
        return toEdge <= r;
    }
    const Vec2 nearest{std::clamp(c.x, rect.MinX(), rect.MaxX()),
                       std::clamp(c.y, rect.MinY(), rect.MaxY())};
    return Vec2::Distance(c, nearest) <= r;
}

} // namespace tavik
