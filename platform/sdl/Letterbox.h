#pragma once

namespace tavik {

// Where the logical UI space lands in a window's pixels: scaled uniformly to fit, centred, with
// bars on the two sides that are left over. Logical coordinates run from the top-left corner,
// y downwards, 1080 wide and 1920 tall unless told otherwise.
struct Letterbox {
    static constexpr double LOGICAL_WIDTH = 1080;
    static constexpr double LOGICAL_HEIGHT = 1920;

    double scale = 1;   // pixels per logical unit
    double offsetX = 0; // pixels from the left edge to the logical space
    double offsetY = 0;
    double logicalWidth = LOGICAL_WIDTH;
    double logicalHeight = LOGICAL_HEIGHT;

    // The fit for a drawable of that many pixels (a zero or negative size gives scale 0).
    static Letterbox Fit(int pixelWidth, int pixelHeight, double logicalWidth = LOGICAL_WIDTH,
                         double logicalHeight = LOGICAL_HEIGHT);

    double ToPixelX(double logicalX) const { return offsetX + logicalX * scale; }
    double ToPixelY(double logicalY) const { return offsetY + logicalY * scale; }
    double ToLogicalX(double pixelX) const { return scale > 0 ? (pixelX - offsetX) / scale : 0; }
    double ToLogicalY(double pixelY) const { return scale > 0 ? (pixelY - offsetY) / scale : 0; }
    // Whether a logical point lies in the logical space (not on a bar).
    bool Contains(double logicalX, double logicalY) const {
        return logicalX >= 0 && logicalY >= 0 && logicalX < logicalWidth &&
               logicalY < logicalHeight;
    }
};

} // namespace tavik
