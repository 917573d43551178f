#pragma once

#include "platform/sdl/SdlHandles.h"

#include <map>
#include <string>

namespace tavik {

// One font file opened at the pixel sizes asked for (SDL2_ttf), each size opened once.
class FontLibrary {
public:
    // The file is usually FindFontFile(); an empty or unreadable one gives a library that draws
    // and measures no text (reported once).
    explicit FontLibrary(std::string file);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font at that many pixels (clamped to 1..1024), or nullptr when the file cannot be read.
    TTF_Font* At(int pixelSize);

    const std::string& File() const { return file; }

private:
    std::string file;
    bool ready = false;
    bool reported = false;
    std::map<int, FontPtr> fonts;
};

} // namespace tavik
