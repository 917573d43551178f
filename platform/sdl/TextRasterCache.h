#pragma once

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlHandles.h"

#include <string>

namespace tavik {

// Textures of text runs drawn in white (tinted when drawn), cached by text and pixel size in a
// least-recently-used cache bounded in bytes, so unchanged labels cost one copy a frame.
class TextRasterCache {
public:
    static constexpr std::size_t DEFAULT_BUDGET = 32u << 20;

    struct Run {
        SDL_Texture* texture = nullptr; // nullptr for empty text or when no font is usable
        int width = 0;
        int height = 0;
    };

    TextRasterCache(SDL_Renderer* renderer, FontLibrary& fonts,
                    std::size_t byteBudget = DEFAULT_BUDGET);

    Run Get(const std::string& text, int pixelSize);

    std::size_t CachedCount() const { return runs.Size(); }

private:
    struct Entry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
    };

    SDL_Renderer* renderer;
    FontLibrary& fonts;
    LruCache<std::string, Entry> runs;
};

} // namespace tavik
