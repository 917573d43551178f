#include "platform/engine/PositionTween.h"

#include "platform/engine/Node.h"

namespace tavik {

Vec2 PositionTween::Current() const {
    return Owner().LocalPosition();
}

void PositionTween::Write(const Vec2& value) {
    Owner().SetLocalPosition(value);
}

std::optional<Rect> PositionTween::LoopReach(const Rect& covered) const {
    const auto [low, high] = ValueBounds();
    const Node& owner = Owner();
    const Rect turned =
        Affine2D::FromTrs({0, 0}, owner.LocalRotation(), owner.LocalScale()).ApplyToRect(covered);
    // Every position of the loop lies in the box of the two ends.
    const auto at = [&turned](Vec2 position) {
        return Rect{turned.x + position.x, turned.y + position.y, turned.width, turned.height};
    };
    return Rect::Union(at(low), at(high));
}

} // namespace tavik
