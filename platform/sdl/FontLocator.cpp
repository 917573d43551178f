/*
 * Chooses font files through fontconfig and works out which letters each chosen font lacks.
 * FindFaceFiles looks up every face by family name, pairs it with a fallback file and records the
 * missing letters; FindFontFile instead takes a font of whatever family, provided it covers the
 * letters of FrenchLetters, and serves as the last resort for fallbacks. LettersOf reduces text to
 * an ascending list of distinct code points, an order that Missing preserves and
 * FontLibrary::Pieces depends on. Both lookups call FcInit before they touch a pattern.
 */
#include "platform/sdl/FontLocator.h"

#include "platform/Log.h"
#include "platform/Text.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <memory>

#include <fontconfig/fontconfig.h>

namespace tavik {

const char* const FRENCH_LETTERS = "àâäæçéèêëîïôœùûüÿÀÂÄÆÇÉÈÊËÎÏÔŒÙÛÜŸ«»€’";

// Results are stored under each face's own index, so the order of the rows does not matter.
const std::array<FacePattern, FONT_FACE_COUNT> GAME_FACES = {{
    {DISPLAY_FACE, "Quicksand:weight=regular", "DejaVu Sans:weight=regular"},
    {DISPLAY_BOLD_FACE, "Quicksand:weight=bold", "DejaVu Sans:weight=bold"},
    {TEXT_FACE, "Open Sans:weight=regular", "DejaVu Sans:weight=regular"},
    {TEXT_BOLD_FACE, "Open Sans:weight=bold", "DejaVu Sans:weight=bold"},
}};

namespace {

// Marks of French typography beyond FRENCH_LETTERS: no-break space, ellipsis, dashes, degree,
// curly quotes, middle dot.
constexpr std::string_view FRENCH_MARKS = "\u00A0…–—°‘“”·";
// Signs the game's own texts draw: the keyboard's erase key, the replay arrow.
constexpr std::string_view GAME_SIGNS = "⌫↺";

// Bounds the bit set in LettersOf: 0x10FFFF / 64 + 1 makes 17408 words.
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;

// Letters shown in a log line about the ones a font lacks, before "…".
constexpr std::size_t MAX_LETTERS_LOGGED = 16;

struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternFree>;

struct CharSetFree {
    void operator()(FcCharSet* set) const { FcCharSetDestroy(set); }
};
using CharSetPtr = std::unique_ptr<FcCharSet, CharSetFree>;

CharSetPtr FrenchCharSet() {
    CharSetPtr set(FcCharSetCreate());
    for (const char32_t letter : FrenchLetters()) {
        FcCharSetAddChar(set.get(), letter);
    }
    return set;
}

// Compares lengths as well as letters, so "Open Sans" does not match "Open Sans Condensed". The
// casts matter because tolower is undefined for negative char values, which bytes of non-ASCII
// names can be.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The font fontconfig matches to the pattern, if it is of the family the pattern names (fontconfig
// otherwise answers with whatever font it likes best).
PatternPtr MatchFamily(const char* text) {
    PatternPtr pattern(FcNameParse(reinterpret_cast<const FcChar8*>(text)));
    if (!pattern) {
        return nullptr;
    }
    FcChar8* asked = nullptr;
    if (FcPatternGetString(pattern.get(), FC_FAMILY, 0, &asked) != FcResultMatch) {
        return nullptr;
    }
    // Copied now because asked points into the pattern, whose family list the substitutions below
    // may change.
    const std::string family(reinterpret_cast<const char*>(asked));
    FcPatternAddString(pattern.get(), FC_FONTFORMAT, reinterpret_cast<const FcChar8*>("TrueType"));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match) {
        return nullptr;
    }
    FcChar8* name = nullptr;
    // A font can carry several family names, so each is compared until the list runs out. If
    // Quicksand is asked for and only DejaVu Sans comes back, no name fits and the result is null.
    for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (SameName(reinterpret_cast<const char*>(name), family)) {
            return match;
        }
    }
    return nullptr;
}

// The path belongs to the match; returning a string copies it, so it outlives the pattern. A match
// without a file gives an empty string.
std::string FileOf(const FcPattern& match) {
    FcChar8* file = nullptr;
    return FcPatternGetString(&match, FC_FILE, 0, &file) == FcResultMatch
               ? reinterpret_cast<const char*>(file)
               : "";
}

// Keeps the order of letters, so an ascending input gives an ascending result. A font that does
// not state its coverage counts as lacking everything, which sends all those letters to the
// fallback. The covered set stays the match's property and is not freed here.
std::vector<char32_t> Missing(const FcPattern& match, const std::vector<char32_t>& letters) {
    FcCharSet* covered = nullptr;
    if (FcPatternGetCharSet(&match, FC_CHARSET, 0, &covered) != FcResultMatch) {
        return letters;
    }
    std::vector<char32_t> missing;
    for (const char32_t letter : letters) {
        if (FcCharSetHasChar(covered, letter) == FcFalse) {
            missing.push_back(letter);
        }
    }
    return missing;
}

// For 20 letters, the first 16 are listed with spaces between them, then the ellipsis.
std::string Listed(const std::vector<char32_t>& letters) {
    std::string listed;
    for (std::size_t i = 0; i < letters.size() && i < MAX_LETTERS_LOGGED; ++i) {
        // Appended apart: GCC 12 at -O3 takes "" + string for an overlapping copy (-Wrestrict).
        if (i > 0) {
            listed += ' ';
        }
        listed += text::FromCodePoint(letters[i]);
    }
    if (letters.size() > MAX_LETTERS_LOGGED) {
        listed += " …";
    }
    return listed;
}

// When the fallback's family is not installed either, settles for the font FindFontFile picks by
// default, which may be an empty path.
std::string FallbackFile(const FacePattern& face) {
    const PatternPtr match = MatchFamily(face.fallback);
    return match ? FileOf(*match) : FindFontFile();
}

} // namespace

std::string FindFontFile(const std::string& family) {
    if (FcInit() == FcFalse) {
        Log::Error("[Font] fontconfig could not start");
        return "";
    }
    PatternPtr pattern(FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str())));
    const CharSetPtr french = FrenchCharSet();
    // The pattern holds its own reference to the set, so french remains ours for the subset test
    // below.
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, french.get());
    FcPatternAddString(pattern.get(), FC_FONTFORMAT, reinterpret_cast<const FcChar8*>("TrueType"));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    std::string path;
    FcResult result = FcResultNoMatch;
    if (PatternPtr match{FcFontMatch(nullptr, pattern.get(), &result)}) {
        FcCharSet* covered = nullptr;
        const std::string file = FileOf(*match);
        // The letters in the pattern only steer the match towards a font; fontconfig may still
        // answer with one that lacks some, hence this check of the actual coverage.
        const bool coversFrench =
            FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &covered) == FcResultMatch &&
            FcCharSetIsSubset(french.get(), covered) == FcTrue;
        if (!file.empty() && coversFrench) {
            path = file;
        } else if (!file.empty()) {
            Log::Error("[Font] " + file + " lacks French letters");
        }
    }
    if (path.empty()) {
        Log::Error("[Font] No font found for " + family);
    }
    return path;
}

// The missing lists stay empty, so Pieces leaves every text whole and the fallbacks are not called
// on.
FontFiles FontFiles::Single(const std::string& file) {
    FontFiles single;
    single.files.fill(file);
    single.fallbacks.fill(file);
    return single;
}

std::vector<char32_t> FrenchLetters() {
    std::string all;
    for (char c = 0x20; c < 0x7f; ++c) {
        all += c;
    }
    all += FRENCH_LETTERS;
    all += FRENCH_MARKS;
    all += GAME_SIGNS;
    return LettersOf(all);
}

std::vector<char32_t> LettersOf(std::string_view utf8) {
    // A content document holds a million letters and a few hundred distinct ones: marking them
    // in a bit set is far cheaper than sorting them all.
    constexpr std::size_t WORD_BITS = 64;
    std::vector<std::uint64_t> seen(LAST_CODE_POINT / WORD_BITS + 1);
    const auto mark = [&seen](char32_t letter) {
        // Control characters such as line breaks are skipped, so they are not reported as letters
        // a font lacks. The upper bound also keeps the index inside seen.
        if (letter >= 0x20 && letter != 0x7f && letter <= LAST_CODE_POINT) {
            seen[letter / WORD_BITS] |= std::uint64_t{1} << (letter % WORD_BITS);
        }
    };
    // French text is mostly ASCII, and an ASCII byte is never part of a longer UTF-8 sequence:
    // only the stretches between ASCII bytes need decoding.
    const auto isAscii = [](char byte) { return static_cast<unsigned char>(byte) < 0x80; };
    for (auto at = utf8.begin(); at != utf8.end();) {
        if (isAscii(*at)) {
            mark(static_cast<char32_t>(*at++));
            continue;
        }
        // The stretch ends at an ASCII byte or at the end of the text, so no sequence is cut in
        // two. It holds at least the current byte, so the loop moves on.
        const auto end = std::find_if(at, utf8.end(), isAscii);
        for (const char32_t letter : text::CodePoints(std::string_view(at, end))) {
            mark(letter);
        }
        at = end;
    }
    std::vector<char32_t> letters;
    for (std::size_t word = 0; word < seen.size(); ++word) {
        // Clearing the lowest set bit each turn visits the letters in ascending order, once each.
        // For é, 0xE9 or 233, the mark is bit 41 of word 3, read back as 3 * 64 + 41.
        for (std::uint64_t bits = seen[word]; bits != 0; bits &= bits - 1) {
            letters.push_back(static_cast<char32_t>(word * WORD_BITS + std::countr_zero(bits)));
        }
    }
    return letters;
}

FontFiles FindFaceFiles(const std::vector<char32_t>& letters,
                        const std::array<FacePattern, FONT_FACE_COUNT>& faces) {
    FontFiles found;
    if (FcInit() == FcFalse) {
        Log::Error("[Font] fontconfig could not start");
        return found;
    }
    for (const FacePattern& face : faces) {
        const std::size_t index = face.face.Index();
        std::string& file = found.files[index];
        // Looked up before the face itself, since it also stands in for a family that is not
        // installed.
        found.fallbacks[index] = FallbackFile(face);
        const PatternPtr match = MatchFamily(face.pattern);
        if (!match) {
            // The missing list stays empty here: face and fallback are the same file, so cutting
            // the text between them would gain nothing.
            file = found.fallbacks[index];
            Log::Warning(std::string("[Font] ") + face.pattern + " is not installed: " + file +
                         " draws its texts");
            continue;
        }
        file = FileOf(*match);
        found.missing[index] = Missing(*match, letters);
        if (!found.missing[index].empty()) {
            Log::Info(std::string("[Font] ") + face.pattern + " lacks " +
                      Listed(found.missing[index]) + ": " + found.fallbacks[index] + " draws them");
        }
        Log::Debug(std::string("[Font] ") + face.pattern + ": " + file);
    }
    return found;
}

} // namespace tavik
