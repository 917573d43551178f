#pragma once

#include "platform/engine/FontFace.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlHandles.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavik {

// The font files of the game's faces opened at the pixel sizes asked for (SDL2_ttf), each face
// and size opened once.
class FontLibrary {
public:
    // The files are usually FindFaceFiles(); a face whose file is empty or unreadable draws and
    // measures no text (reported once).
    explicit FontLibrary(FontFiles files);
    // Every face drawn from one file (usually FindFontFile()).
    explicit FontLibrary(const std::string& file) : FontLibrary(FontFiles::Single(file)) {}
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face's font at that many pixels (clamped to 1..1024), or nullptr when its file cannot
    // be read.
    TTF_Font* At(FontFace face, int pixelSize);
    TTF_Font* At(int pixelSize) { return At(FontFace{}, pixelSize); }
    // The font that draws the letters the face's font lacks, at that many pixels.
    TTF_Font* FallbackAt(FontFace face, int pixelSize);

    // A stretch of text drawn with one font.
    struct Piece {
        std::string_view text;
        bool fallback = false;
    };
    // The text cut where it passes between the face's font and its fallback: one piece when the
    // text holds no letter the face's font lacks.
    std::vector<Piece> Pieces(FontFace face, std::string_view utf8) const;
    // The piece's font at that many pixels.
    TTF_Font* FontOf(FontFace face, const Piece& piece, int pixelSize) {
        return piece.fallback ? FallbackAt(face, pixelSize) : At(face, pixelSize);
    }

    const FontFiles& Files() const { return files; }

private:
    // slot: the face's index, or FONT_FACE_COUNT more for its fallback.
    TTF_Font* Open(std::size_t slot, const std::string& file, int pixelSize);

    FontFiles files;
    bool ready = false;
    bool reported = false;
    // By slot and pixel size.
    std::map<std::pair<std::size_t, int>, FontPtr> fonts;
};

} // namespace tavik
