#pragma once

#include "platform/sdl/SdlHandles.h"

#include <string>

namespace tavik {

// A software renderer drawing into a surface in memory: screenshots and benchmarks, with no
// window and no video driver.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);

    // False when the surface or the renderer could not be made (reported).
    bool Valid() const { return renderer != nullptr; }
    SDL_Renderer* Renderer() const { return renderer.get(); }
    int Width() const { return width; }
    int Height() const { return height; }

    // The colour at a pixel, as 0xRRGGBBAA (0 outside the surface).
    Uint32 PixelAt(int x, int y) const;

    // Writes the surface as a PNG file; false (with an error line) when it cannot.
    bool SavePng(const std::string& path) const;

private:
    int width;
    int height;
    SurfacePtr surface;
    RendererPtr renderer;
};

} // namespace tavik
