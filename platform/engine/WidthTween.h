#pragma once

#include "platform/engine/PropertyTween.h"

namespace tavik {

// Moves its widget's width (the height follows when the widget keeps its aspect).
class WidthTween final : public PropertyTween<float> {
public:
    using PropertyTween<float>::PropertyTween;
    float Current() const override;

protected:
    void Write(const float& value) override;
};

} // namespace tavik
