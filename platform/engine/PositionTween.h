#pragma once

#include "platform/engine/PropertyTween.h"

namespace tavik {

// Moves its node's local position (in its parent's space).
class PositionTween final : public PropertyTween<Vec2> {
public:
    using PropertyTween<Vec2>::PropertyTween;
    Vec2 Current() const override;

protected:
    std::optional<Rect> LoopReach(const Rect& covered) const override;
    void Write(const Vec2& value) override;
};

} // namespace tavik
