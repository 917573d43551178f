#pragma once

#include "platform/engine/PropertyTween.h"

namespace tavik {

// Fades its widget (and so everything under it): alpha from From() to To(). No effect on a node
// that is not a widget.
class AlphaTween final : public PropertyTween<float> {
public:
    using PropertyTween<float>::PropertyTween;
    float Current() const override;

protected:
    std::optional<Rect> LoopReach(const Rect& covered) const override;
    bool MovesOwner() const override { return false; }
    void Write(const float& value) override;
};

} // namespace tavik
