#pragma once

#include "platform/engine/PropertyTween.h"

namespace tavik {

// Moves its widget's height (the width follows when the widget keeps its aspect).
class HeightTween final : public PropertyTween<float> {
public:
    using PropertyTween<float>::PropertyTween;
    float Current() const override;

protected:
    void Write(const float& value) override;
};

} // namespace tavik
