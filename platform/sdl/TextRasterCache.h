#pragma once

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/PixelImage.h"

#include <string>

namespace tavik {

// Coverage masks of text runs (drawn in any colour), cached by text and pixel size in a
// least-recently-used cache bounded in bytes, so unchanged labels cost one copy a frame.
class TextRasterCache {
public:
    static constexpr std::size_t DEFAULT_BUDGET = 32u << 20;

    explicit TextRasterCache(FontLibrary& fonts, std::size_t byteBudget = DEFAULT_BUDGET);

    // The run's mask, valid until the next Get; nullptr for empty text or when no font is usable.
    const MaskImage* Get(const std::string& text, int pixelSize);

    // The run's mask when it is drawn already, else nullptr (nothing is drawn).
    const MaskImage* Find(const std::string& text, int pixelSize) const;

    std::size_t CachedCount() const { return runs.Size(); }

private:
    FontLibrary& fonts;
    LruCache<std::string, MaskImage> runs;
};

} // namespace tavik
