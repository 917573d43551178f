/*
 * Fits the logical space by the smaller of the two axis ratios and splits the leftover pixels
 * evenly between opposite sides.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>

namespace tavik {

Letterbox Letterbox::Fit(int pixelWidth, int pixelHeight, double logicalWidth,
                         double logicalHeight) {
    Letterbox box;
    box.logicalWidth = logicalWidth;
    box.logicalHeight = logicalHeight;
    if (pixelWidth <= 0 || pixelHeight <= 0 || logicalWidth <= 0 || logicalHeight <= 0) {
        box.scale = 0;
        return box;
    }
    // For 1080 x 2400 pixels: scale min(1, 1.25) = 1, offsetX 0, offsetY (2400 - 1920) / 2 = 240.
    box.scale = std::min(pixelWidth / logicalWidth, pixelHeight / logicalHeight);
    box.offsetX = (pixelWidth - logicalWidth * box.scale) / 2;
    box.offsetY = (pixelHeight - logicalHeight * box.scale) / 2;
    return box;
}

} // namespace tavik
