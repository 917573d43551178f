#pragma once

#include "platform/engine/FontFace.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlHandles.h"

#include <map>
#include <string>
#include <utility>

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

    const FontFiles& Files() const { return files; }

private:
    FontFiles files;
    bool ready = false;
    bool reported = false;
    // By face index and pixel size.
    std::map<std::pair<std::size_t, int>, FontPtr> fonts;
};

} // namespace tavik
