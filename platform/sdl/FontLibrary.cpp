#include "platform/sdl/FontLibrary.h"

#include "platform/Log.h"

#include <algorithm>
#include <cstdlib>

namespace tavik {

namespace {

constexpr int MAX_PIXEL_SIZE = 1024;
// Faces and sizes kept open at once; the game uses a handful of each, a tween on a label's scale
// may ask for more.
constexpr std::size_t MAX_OPEN_SIZES = 64;

} // namespace

FontLibrary::FontLibrary(FontFiles files) : files(std::move(files)) {
    ready = TTF_Init() == 0;
    if (!ready) {
        Log::Error(std::string("[Font] SDL_ttf could not start: ") + TTF_GetError());
    }
}

FontLibrary::~FontLibrary() {
    fonts.clear();
    if (ready) {
        TTF_Quit();
    }
}

TTF_Font* FontLibrary::At(FontFace face, int pixelSize) {
    const std::string& file = files.Of(face);
    if (!ready || file.empty()) {
        if (!reported) {
            reported = true;
            Log::Error("[Font] No font to draw text with");
        }
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    const std::pair key{face.Index(), pixelSize};
    if (const auto found = fonts.find(key); found != fonts.end()) {
        return found->second.get();
    }
    FontPtr font(TTF_OpenFont(file.c_str(), pixelSize));
    if (!font) {
        if (!reported) {
            reported = true;
            Log::Error("[Font] Cannot open " + file + ": " + TTF_GetError());
        }
        return nullptr;
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    if (fonts.size() >= MAX_OPEN_SIZES) {
        // Sizes far from this one are the least likely to come back.
        const auto farthest = std::max_element(fonts.begin(), fonts.end(), [&](auto& a, auto& b) {
            return std::abs(a.first.second - pixelSize) < std::abs(b.first.second - pixelSize);
        });
        fonts.erase(farthest);
    }
    return fonts.emplace(key, std::move(font)).first->second.get();
}

} // namespace tavik
