#include "platform/sdl/OffscreenTarget.h"

#include "platform/Log.h"

#include <SDL_image.h>

namespace tavik {

OffscreenTarget::OffscreenTarget(int width, int height) : width(width), height(height) {
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface) {
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    }
    if (!renderer) {
        Log::Error(std::string("[Render] Cannot make an offscreen target: ") + SDL_GetError());
    }
}

Uint32 OffscreenTarget::PixelAt(int x, int y) const {
    if (!surface || x < 0 || y < 0 || x >= width || y >= height) {
        return 0;
    }
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    const Uint32 pixel = *reinterpret_cast<const Uint32*>(row + x * 4);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
    return (Uint32{r} << 24) | (Uint32{g} << 16) | (Uint32{b} << 8) | a;
}

bool OffscreenTarget::SavePng(const std::string& path) const {
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        Log::Error("[Render] Cannot write the screenshot " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace tavik
