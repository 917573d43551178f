/*
 * Measures contrast by linearising each channel, weighting the three into a luminance and
 * comparing two luminances; DarkenUnder searches with that measure.
 */
#include "platform/engine/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace tavik {

double SrgbToLinear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(Color color) {
    return 0.2126 * SrgbToLinear(color.r) + 0.7152 * SrgbToLinear(color.g) +
           0.0722 * SrgbToLinear(color.b);
}

// The lighter colour goes on top, so argument order does not matter; white and black give 1.05 /
// 0.05 = 21.
double ContrastRatio(Color a, Color b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color DarkenUnder(Color face, Color text, double ratio) {
    constexpr int STEPS = 100;
    for (int step = 0; step <= STEPS; ++step) {
        const float keep = 1 - static_cast<float>(step) / STEPS;
        const Color darker{face.r * keep, face.g * keep, face.b * keep, face.a};
        if (ContrastRatio(darker, text) >= ratio) {
            return darker;
        }
    }
    // Step 100 already tried black, so this result falls short of the ratio.
    return Color{0, 0, 0, face.a};
}

} // namespace tavik
