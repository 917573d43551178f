#pragma once

#include "platform/engine/PropertyTween.h"

namespace tavik {

// Moves its widget's colour, alpha included. No effect on a node that is not a widget.
class ColorTween final : public PropertyTween<Color> {
public:
    using PropertyTween<Color>::PropertyTween;
    Color Current() const override;

protected:
    std::optional<Rect> LoopReach(const Rect& covered) const override;
    bool MovesOwner() const override { return false; }
    void Write(const Color& value) override;
};

} // namespace tavik
