/*
 * Opens font files at the pixel sizes asked for, keeps them for later calls, and cuts text into
 * runs that one font can draw. At and FallbackAt both end in Open, which searches one shared map;
 * fallback faces take the slots after the ordinary ones, so their entries stay apart. Pieces works
 * from the missing-letter lists alone and opens nothing.
 */
#include "platform/sdl/FontLibrary.h"

#include "platform/Log.h"
#include "platform/Text.h"

#include <algorithm>
#include <cstdlib>

namespace tavik {

namespace {

constexpr int MAX_PIXEL_SIZE = 1024;
// Faces and sizes kept open at once; the game uses a handful of each, a tween on a label's scale
// may ask for more.
constexpr std::size_t MAX_OPEN_SIZES = 64;

} // namespace

FontLibrary::FontLibrary(FontFiles files) : files(std::move(files)) {
    ready = TTF_Init() == 0;
    if (!ready) {
        Log::Error(std::string("[Font] SDL_ttf could not start: ") + TTF_GetError());
    }
}

FontLibrary::~FontLibrary() {
    // The fonts have to be closed before TTF_Quit; left to the member's own destruction, they
    // would be closed after it.
    fonts.clear();
    if (ready) {
        TTF_Quit();
    }
}

TTF_Font* FontLibrary::At(FontFace face, int pixelSize) {
    return Open(face.Index(), files.Of(face), pixelSize);
}

TTF_Font* FontLibrary::FallbackAt(FontFace face, int pixelSize) {
    return Open(FONT_FACE_COUNT + face.Index(), files.FallbackOf(face), pixelSize);
}

// Relies on the missing list being in ascending order, both for front() and for the binary search.
// The pieces are views into utf8, so the caller's text must outlive them. With only é missing,
// "aéb" gives "a", then "é" for the fallback, then "b".
std::vector<FontLibrary::Piece> FontLibrary::Pieces(FontFace face, std::string_view utf8) const {
    const std::vector<char32_t>& missing = files.MissingIn(face);
    const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // Broken UTF-8 stays whole: SDL_ttf draws its replacement marks.
    if (missing.empty() || (ascii && missing.front() >= 0x80) || !text::IsValid(utf8)) {
        return {{utf8, false}};
    }
    std::vector<Piece> pieces;
    std::size_t at = 0;
    for (const std::string& letter : text::Characters(utf8)) {
        const char32_t code = text::CodePoints(letter).front();
        const bool fallback = std::binary_search(missing.begin(), missing.end(), code);
        if (pieces.empty() || pieces.back().fallback != fallback) {
            pieces.push_back({utf8.substr(at, 0), fallback});
        }
        Piece& last = pieces.back();
        // Stepping back from the letter's byte offset by the piece's length finds the piece's
        // start, and the view grows by one letter.
        last.text = utf8.substr(at - (last.text.size()), last.text.size() + letter.size());
        at += letter.size();
    }
    return pieces;
}

TTF_Font* FontLibrary::Open(std::size_t slot, const std::string& file, int pixelSize) {
    if (!ready || file.empty()) {
        if (!reported) {
            reported = true;
            Log::Error("[Font] No font to draw text with");
        }
        return nullptr;
    }
    // Clamped before the key is built, so 2000 and 1024 share one open font.
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    const std::pair key{slot, pixelSize};
    if (const auto found = fonts.find(key); found != fonts.end()) {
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
            return std::abs(a.first.second - pixelSize) < std::abs(b.first.second - pixelSize);
        });
        // The distance is in pixels whatever the face: opening 20 while 18 and 90 are held drops
        // 90 first. Erasing closes the font, so a pointer handed out for it earlier is no longer
        // valid.
        fonts.erase(farthest);
    }
    return fonts.emplace(key, std::move(font)).first->second.get();
}

} // namespace tavik
