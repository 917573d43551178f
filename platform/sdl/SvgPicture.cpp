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

} // namespace tavik
