#pragma once

#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SoftwareCanvas.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tavik {

// A picture in memory to draw into: screenshots, tests and benchmarks, with no window and no
// video driver.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);

    // False when the surface could not be made (reported).
    bool Valid() const { return canvas != nullptr; }
    SoftwareCanvas& Canvas() { return *canvas; }
    int Width() const { return width; }
    int Height() const { return height; }

    // The colour at a pixel, as 0xRRGGBBAA (0 outside the picture).
    Uint32 PixelAt(int x, int y) const;

    // Every pixel as 0xRRGGBB, rows top to bottom.
    std::vector<std::uint32_t> RgbPixels() const;

    // Writes the picture as an opaque PNG file; false (with an error line) when it cannot.
    bool SavePng(const std::string& path) const;

private:
    int width;
    int height;
    SurfacePtr surface;
    std::unique_ptr<SoftwareCanvas> canvas;
};

} // namespace tavik
