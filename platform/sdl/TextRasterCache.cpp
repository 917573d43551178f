/*
 * Turns text runs into coverage masks with SDL_ttf and keeps them under a key of size, face and
 * text. Get answers from the cache first; on a miss it has the font library split the text into
 * pieces, draws a single piece directly and joins several into one mask. A run that cannot be
 * drawn is not stored, so the next Get tries it again.
 */
#include "platform/sdl/TextRasterCache.h"

#include "platform/Log.h"
#include "platform/sdl/SdlHandles.h"

#include <algorithm>

namespace tavik {

TextRasterCache::TextRasterCache(FontLibrary& fonts, std::size_t byteBudget)
    : fonts(fonts), runs(byteBudget) {}

namespace {

// Size 24, face index 1 and "Hi" give "241", the separator, then "Hi". The face is the one
// character before the separator, so it cannot be confused with the size's digits.
std::string KeyOf(const std::string& text, int pixelSize, FontFace face) {
    std::string key = std::to_string(pixelSize);
    key += static_cast<char>('0' + face.Index());
    key += '\x1f';
    key += text;
    return key;
}

} // namespace

const MaskImage* TextRasterCache::Find(const std::string& text, int pixelSize,
                                       FontFace face) const {
    return runs.Peek(KeyOf(text, pixelSize, face));
}

const MaskImage* TextRasterCache::Get(const std::string& text, int pixelSize, FontFace face) {
    if (text.empty() || pixelSize <= 0) {
        return nullptr;
    }
    const std::string key = KeyOf(text, pixelSize, face);
    if (const MaskImage* cached = runs.Find(key)) {
        return cached;
    }
    const std::vector<FontLibrary::Piece> pieces = fonts.Pieces(face, text);
    std::optional<MaskImage> mask;
    if (pieces.size() == 1) {
        mask = Draw(fonts.FontOf(face, pieces.front(), pixelSize), text);
    } else {
        mask = DrawPieces(face, pieces, pixelSize);
    }
    if (!mask) {
        return nullptr;
    }
    // TextureCanvas keys its textures by this id, so the mask takes it before it is stored.
    mask->id = NewPictureId();
    // Counted before the move empties the coverage; a mask costs one byte per pixel.
    const std::size_t bytes = mask->coverage.size();
    return &runs.Insert(key, std::move(*mask), bytes);
}

std::optional<MaskImage> TextRasterCache::Draw(TTF_Font* font, const std::string& text) {
    if (font == nullptr) {
        return std::nullopt;
    }
    // Drawn in opaque white, so a pixel's alpha is the letter's coverage; ARGB8888 puts it in the
    // top byte, which is all that is read below.
    SurfacePtr drawn(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    SurfacePtr surface(drawn ? SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                             : nullptr);
    if (!surface) {
        Log::Warning(std::string("[Font] Cannot draw text: ") + TTF_GetError());
        return std::nullopt;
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
    return mask;
}

std::optional<MaskImage> TextRasterCache::DrawPieces(FontFace face,
                                                     const std::vector<FontLibrary::Piece>& pieces,
                                                     int pixelSize) {
    TTF_Font* main = fonts.At(face, pixelSize);
    if (main == nullptr) {
        return std::nullopt;
    }
    // Side by side on the face's baseline.
    struct Placed {
        MaskImage mask;
        int x = 0;
        int y = 0;
    };
    std::vector<Placed> placed;
    MaskImage whole;
    whole.height = TTF_FontHeight(main);
    for (const FontLibrary::Piece& piece : pieces) {
        TTF_Font* font = fonts.FontOf(face, piece, pixelSize);
        // Draw refuses a null font, so the ascent below is read only from a usable one.
        auto mask = Draw(font, std::string(piece.text));
        if (!mask) {
            return std::nullopt;
        }
        // Lines up the baselines: ascents of 20 for the face and 15 for the piece lower the piece
        // by 5 rows. A piece with a taller ascent starts at row 0, since a negative y would index
        // before the mask.
        const int y = std::max(0, TTF_FontAscent(main) - TTF_FontAscent(font));
        whole.height = std::max(whole.height, y + mask->height);
        const int width = mask->width;
        // The width so far is the piece's x: pieces 30 and 12 wide land at 0 and 30, and the whole
        // becomes 42.
        placed.push_back({std::move(*mask), whole.width, y});
        whole.width += width;
    }
    whole.coverage.assign(static_cast<std::size_t>(whole.width) * whole.height, 0);
    for (const Placed& piece : placed) {
        for (int y = 0; y < piece.mask.height; ++y) {
            for (int x = 0; x < piece.mask.width; ++x) {
                std::uint8_t& to =
                    whole.coverage[static_cast<std::size_t>(piece.y + y) * whole.width + piece.x +
                                   x];
                to = std::max(
                    to, piece.mask.coverage[static_cast<std::size_t>(y) * piece.mask.width + x]);
            }
        }
    }
    return whole;
}

} // namespace tavik
