#include "presentation/ColorBand.h"

namespace tavik {

Color ColorBand::Evaluate(float time01) const {
    return {RCurve.Evaluate(time01), GCurve.Evaluate(time01), BCurve.Evaluate(time01), 1};
}

} // namespace tavik
