// tavik-icon SVG SIZE OUT.png: the SVG drawn at SIZE × SIZE pixels, written as a PNG with its
// transparency.
#include "platform/sdl/SvgPicture.h"

#include <charconv>
#include <iostream>
#include <string_view>

#include <SDL_image.h>

int main(int argc, char** argv) {
    int size = 0;
    const std::string_view sizeText = argc == 4 ? argv[2] : "";
    const auto parsed = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    if (argc != 4 || parsed.ec != std::errc() || parsed.ptr != sizeText.data() + sizeText.size() ||
        size <= 0 || size > 4096) {
        std::cerr << "usage: tavik-icon SVG SIZE OUT.png (SIZE from 1 to 4096)\n";
        return 2;
    }
    const auto picture = tavik::RasteriseSvg(argv[1], size, size);
    if (!picture) {
        return 1;
    }
    if (IMG_SavePNG(picture.get(), argv[3]) != 0) {
        std::cerr << "tavik-icon: cannot write " << argv[3] << ": " << IMG_GetError() << "\n";
        return 1;
    }
    return 0;
}
