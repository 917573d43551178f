/*
 * Owns a 32-bit ARGB surface and the software canvas that draws into it, and reads the result back
 * as single pixels, a whole array or a PNG. The canvas exists only if the surface does, so Valid
 * must be checked before Canvas is used; the reading methods cope with a missing surface
 * themselves.
 */
#include "platform/sdl/OffscreenTarget.h"

#include "platform/Log.h"

#include <SDL_image.h>

namespace tavik {

OffscreenTarget::OffscreenTarget(int width, int height) : width(width), height(height) {
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        Log::Error(std::string("[Render] Cannot make an offscreen picture: ") + SDL_GetError());
        return;
    }
    // Blits from this surface then copy pixels as they are; blending would let the unspecified
    // alpha bits alter the colours in SavePng.
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    canvas = std::make_unique<SoftwareCanvas>(surface.get());
    canvas->Clear(Color::Black());
}

Uint32 OffscreenTarget::PixelAt(int x, int y) const {
    if (!surface || x < 0 || y < 0 || x >= width || y >= height) {
        return 0;
    }
    // The pitch is in bytes and may exceed width * 4, so the row is found with a byte pointer
    // before reading 32-bit pixels.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    // The shift pushes the alpha byte out and makes room for a full one: 0x00123456 becomes
    // 0x123456ff.
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    // The canvas keeps the picture opaque whatever the alpha bits say.
    return (pixel << 8) | 0xffu;
}

std::vector<std::uint32_t> OffscreenTarget::RgbPixels() const {
    std::vector<std::uint32_t> pixels;
    if (!surface) {
        return pixels;
    }
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < width; ++x) {
            pixels.push_back(row[x] & 0xffffffu);
        }
    }
    return pixels;
}

bool OffscreenTarget::SavePng(const std::string& path) const {
    if (!surface) {
        return false;
    }
    // The canvas leaves the alpha bits unspecified: write an opaque copy.
    SurfacePtr opaque(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    // The steps run in order and stop at the first failure, so a missing copy is never blitted to
    // or saved.
    if (!opaque || SDL_BlitSurface(surface.get(), nullptr, opaque.get(), nullptr) != 0 ||
        IMG_SavePNG(opaque.get(), path.c_str()) != 0) {
        Log::Error("[Render] Cannot write the screenshot " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace tavik
