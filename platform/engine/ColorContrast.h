#pragma once

#include "platform/engine/Color.h"

namespace tavik {

// An sRGB channel (0..1) in linear light.
double SrgbToLinear(double channel);
// The relative luminance of an sRGB colour (alpha ignored), 0 for black to 1 for white.
double RelativeLuminance(Color color);
// The contrast of two colours as WCAG 2.1 defines it: from 1 (the same) to 21 (black on white).
double ContrastRatio(Color a, Color b);
// `face` darkened just enough for `text` on it to reach `ratio` (the face itself when it does);
// black at worst.
Color DarkenUnder(Color face, Color text, double ratio);

} // namespace tavik
