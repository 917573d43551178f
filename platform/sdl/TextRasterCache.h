#pragma once

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/PixelImage.h"

#include <optional>
#include <string>
#include <vector>

namespace tavik {

// Coverage masks of text runs (drawn in any colour), cached by text, face and pixel size in a
// least-recently-used cache bounded in bytes, so unchanged labels cost one copy a frame.
class TextRasterCache {
public:
    static constexpr std::size_t DEFAULT_BUDGET = 32u << 20;

    explicit TextRasterCache(FontLibrary& fonts, std::size_t byteBudget = DEFAULT_BUDGET);

    // The run's mask, valid until the next Get; nullptr for empty text or when no font is usable.
    const MaskImage* Get(const std::string& text, int pixelSize, FontFace face = {});

    // The run's mask when it is drawn already, else nullptr (nothing is drawn).
    const MaskImage* Find(const std::string& text, int pixelSize, FontFace face = {}) const;

    std::size_t CachedCount() const { return runs.Size(); }

private:
    static std::optional<MaskImage> Draw(TTF_Font* font, const std::string& text);
    // A run some of whose letters the face's font lacks, each piece in its own font.
    std::optional<MaskImage>
    DrawPieces(FontFace face, const std::vector<FontLibrary::Piece>& pieces, int pixelSize);

    FontLibrary& fonts;
    LruCache<std::string, MaskImage> runs;
};

} // namespace tavik
