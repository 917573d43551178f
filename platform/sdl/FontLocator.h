#pragma once

#include "platform/engine/FontFace.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tavik {

// Finds a font file through fontconfig: the best match for the family that holds every letter
// French text needs. Empty when fontconfig knows no such font.
std::string FindFontFile(const std::string& family = "DejaVu Sans");

// The letters (beyond ASCII) that French text uses, in UTF-8.
extern const char* const FRENCH_LETTERS;

// The font file of each face (indexed by FontFace::Index()), and the fallback file that draws the
// letters it lacks.
struct FontFiles {
    std::array<std::string, FONT_FACE_COUNT> files;
    std::array<std::string, FONT_FACE_COUNT> fallbacks;
    // Letters of the game the face's file lacks, sorted: the fallback draws them.
    std::array<std::vector<char32_t>, FONT_FACE_COUNT> missing;

    const std::string& Of(FontFace face) const { return files[face.Index()]; }
    const std::string& FallbackOf(FontFace face) const { return fallbacks[face.Index()]; }
    const std::vector<char32_t>& MissingIn(FontFace face) const { return missing[face.Index()]; }
    // Every face drawn from one file.
    static FontFiles Single(const std::string& file);
};

// A face as fontconfig is asked for it, and what draws it when that font is missing or lacks a
// letter of the game.
struct FacePattern {
    FontFace face;
    const char* pattern;
    const char* fallback;
};

// The game's faces: Quicksand for display, Open Sans for text, DejaVu Sans behind both.
extern const std::array<FacePattern, FONT_FACE_COUNT> GAME_FACES;

// The letters every text of the game may use whatever the content: printable ASCII and
// FRENCH_LETTERS, the no-break space and the typographic marks French texts use, and the signs
// the game's own texts draw. Sorted.
std::vector<char32_t> FrenchLetters();

// The distinct code points of UTF-8 text, sorted, ASCII controls left out.
std::vector<char32_t> LettersOf(std::string_view utf8);

// Finds each face's file and checks that it holds every letter given. A face whose font is not
// installed is drawn with its fallback; the letters a font lacks are drawn with the fallback. Each
// is said in one log line a face, naming the letters.
FontFiles FindFaceFiles(const std::vector<char32_t>& letters,
                        const std::array<FacePattern, FONT_FACE_COUNT>& faces = GAME_FACES);

} // namespace tavik
