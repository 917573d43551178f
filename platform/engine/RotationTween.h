#pragma once

#include "platform/engine/PropertyTween.h"

namespace tavik {

// Turns its node: local rotation in degrees, counter-clockwise.
class RotationTween final : public PropertyTween<float> {
public:
    using PropertyTween<float>::PropertyTween;
    float Current() const override;

protected:
    std::optional<Rect> LoopReach(const Rect& covered) const override;
    void Write(const float& value) override;
};

} // namespace tavik
