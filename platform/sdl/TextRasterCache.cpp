#include "platform/sdl/TextRasterCache.h"

#include "platform/Log.h"

namespace tavik {

TextRasterCache::TextRasterCache(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t byteBudget)
    : renderer(renderer), fonts(fonts), runs(byteBudget) {}

TextRasterCache::Run TextRasterCache::Get(const std::string& text, int pixelSize) {
    if (text.empty() || pixelSize <= 0) {
        return {};
    }
    std::string key = std::to_string(pixelSize);
    key += '\x1f';
    key += text;
    if (Entry* cached = runs.Find(key)) {
        return {cached->texture.get(), cached->width, cached->height};
    }
    TTF_Font* font = fonts.At(pixelSize);
    if (font == nullptr) {
        return {};
    }
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface) {
        Log::Warning(std::string("[Font] Cannot draw text: ") + TTF_GetError());
        return {};
    }
    Entry entry{TexturePtr(SDL_CreateTextureFromSurface(renderer, surface.get())), surface->w,
                surface->h};
    if (!entry.texture) {
        return {};
    }
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    const auto bytes = static_cast<std::size_t>(entry.width) * entry.height * 4;
    Entry& stored = runs.Insert(key, std::move(entry), bytes);
    return {stored.texture.get(), stored.width, stored.height};
}

} // namespace tavik
