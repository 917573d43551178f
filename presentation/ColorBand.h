#pragma once

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Color.h"

#include <string>

namespace tavik {

// A colour gradient over positions 0 to 1, one curve per channel (values 0 to 1).
struct ColorBand {
    std::string name = "New Color Band";
    AnimationCurve RCurve = AnimationCurve::Linear();
    AnimationCurve GCurve = AnimationCurve::Linear();
    AnimationCurve BCurve = AnimationCurve::Linear();
    AnimationCurve ACurve = AnimationCurve::Constant(1);

    // The colour at that position, opaque: the three channel curves read at time01.
    Color Evaluate(float time01) const;
};

} // namespace tavik
