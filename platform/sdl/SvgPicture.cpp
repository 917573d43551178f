/*
 * Draws SVG pictures at a requested pixel size through SDL_image, from a path into an SDL surface
 * or from bytes in memory into a premultiplied PixelImage. SDL_image leaves the stream open after
 * loading, so both functions close it themselves. The path version logs its failure, while the
 * bytes version logs nothing and hands the reason back in `error`.
 */
#include "platform/sdl/SvgPicture.h"

#include "platform/Log.h"

#include <SDL_image.h>

namespace tavik {

SurfacePtr RasteriseSvg(const std::filesystem::path& file, int width, int height) {
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    SurfacePtr surface;
    if (source != nullptr) {
        surface.reset(IMG_LoadSizedSVG_RW(source, width, height));
        SDL_RWclose(source);
    }
    if (!surface) {
        Log::Error("Cannot draw the picture " + file.string() + ": " + IMG_GetError());
    }
    return surface;
}

PixelImage RasteriseSvgBytes(const std::vector<char>& bytes, int width, int height,
                             std::string& error) {
    PixelImage picture;
    SurfacePtr surface;
    if (!bytes.empty()) {
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        surface.reset(IMG_LoadSizedSVG_RW(source, width, height));
        SDL_RWclose(source);
    }
    if (surface) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    if (!surface) {
        // SDL keeps its error text per thread.
        error = bytes.empty() ? "the file cannot be read" : std::string(IMG_GetError());
        return picture;
    }
    picture.width = surface->w;
    picture.height = surface->h;
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        // Rows are found through the pitch, which can exceed width * 4, while the output is
        // tightly packed.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
        std::uint32_t* out = picture.pixels.data() + static_cast<std::size_t>(y) * picture.width;
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            // Stretches alpha to 0..256 so that a shift by 8 can replace a division by 255: alpha
            // 255 gives 256 and leaves a channel unchanged, alpha 128 gives 129 and turns 255 into
            // 128.
            const std::uint32_t f = a + (a >> 7);
            out[x] = (a << 24) | ((((p >> 16) & 255u) * f >> 8) << 16) |
                     ((((p >> 8) & 255u) * f >> 8) << 8) | ((p & 255u) * f >> 8);
        }
    }
    return picture;
}

} // namespace tavik
