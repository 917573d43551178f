#include "platform/sdl/FontLibrary.h"

#include "platform/Log.h"

#include <algorithm>
#include <cstdlib>

namespace tavik {

namespace {

constexpr int MAX_PIXEL_SIZE = 1024;
// Sizes kept open at once; the game uses a handful, a tween on a label's scale may ask for more.
constexpr std::size_t MAX_OPEN_SIZES = 48;

} // namespace

FontLibrary::FontLibrary(std::string file) : file(std::move(file)) {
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

TTF_Font* FontLibrary::At(int pixelSize) {
    if (!ready || file.empty()) {
        if (!reported) {
            reported = true;
            Log::Error("[Font] No font to draw text with");
        }
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    if (const auto found = fonts.find(pixelSize); found != fonts.end()) {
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
            return std::abs(a.first - pixelSize) < std::abs(b.first - pixelSize);
        });
        fonts.erase(farthest);
    }
    return fonts.emplace(pixelSize, std::move(font)).first->second.get();
}

} // namespace tavik
