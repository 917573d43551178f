/*
 * Reads and writes the owner's local scale as the tweened value, and works out the area, in the
 * space around the owner, that a covered rectangle can reach between the value bounds.
 */
#include "platform/engine/ScaleTween.h"

#include "platform/engine/Node.h"

#include <algorithm>

namespace tavik {

Vec2 ScaleTween::Current() const {
    return Owner().LocalScale();
}

void ScaleTween::Write(const Vec2& value) {
    Owner().SetLocalScale(value);
}

std::optional<Rect> ScaleTween::LoopReach(const Rect& covered) const {
    const auto [low, high] = ValueBounds();
    // Scaled by any factor between two, a box's ends lie among the products of theirs.
    const auto ends = [](float lowFactor, float highFactor, float min, float max) {
        // Negative factors swap ends, so all four products count: factors -1 to 2 on a span 10 to
        // 30 give -30 to 60.
        const float products[4] = {lowFactor * min, lowFactor * max, highFactor * min,
                                   highFactor * max};
        return std::pair{*std::min_element(products, products + 4),
                         *std::max_element(products, products + 4)};
    };
    const auto [minX, maxX] = ends(low.x, high.x, covered.MinX(), covered.MaxX());
    const auto [minY, maxY] = ends(low.y, high.y, covered.MinY(), covered.MaxY());
    const Node& owner = Owner();
    // The box is scaled already, hence the unit scale here.
    return Affine2D::FromTrs(owner.LocalPosition(), owner.LocalRotation(), {1, 1})
        .ApplyToRect({minX, minY, maxX - minX, maxY - minY});
}

} // namespace tavik
