#include "platform/sdl/TextRasterCache.h"

#include "platform/Log.h"
#include "platform/sdl/SdlHandles.h"

namespace tavik {

TextRasterCache::TextRasterCache(FontLibrary& fonts, std::size_t byteBudget)
    : fonts(fonts), runs(byteBudget) {}

namespace {

std::string KeyOf(const std::string& text, int pixelSize) {
    std::string key = std::to_string(pixelSize);
    key += '\x1f';
    key += text;
    return key;
}

} // namespace

const MaskImage* TextRasterCache::Find(const std::string& text, int pixelSize) const {
    return runs.Peek(KeyOf(text, pixelSize));
}

const MaskImage* TextRasterCache::Get(const std::string& text, int pixelSize) {
    if (text.empty() || pixelSize <= 0) {
        return nullptr;
    }
    const std::string key = KeyOf(text, pixelSize);
    if (const MaskImage* cached = runs.Find(key)) {
        return cached;
    }
    TTF_Font* font = fonts.At(pixelSize);
    if (font == nullptr) {
        return nullptr;
    }
    SurfacePtr drawn(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    SurfacePtr surface(drawn ? SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                             : nullptr);
    if (!surface) {
        Log::Warning(std::string("[Font] Cannot draw text: ") + TTF_GetError());
        return nullptr;
    }
    MaskImage mask;
    mask.width = surface->w;
    mask.height = surface->h;
    mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);
    for (int y = 0; y < mask.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < mask.width; ++x) {
            mask.coverage[static_cast<std::size_t>(y) * mask.width + x] =
                static_cast<std::uint8_t>(row[x] >> 24);
        }
    }
    const std::size_t bytes = mask.coverage.size();
    return &runs.Insert(key, std::move(mask), bytes);
}

} // namespace tavik
