/*
 * Checks which font file each face gets, how letters a font lacks are drawn from a fallback, and
 * what is logged about it. FindFaceFiles turns the letters needed, and optionally a table of
 * patterns, into a FontFiles; a FontLibrary opens those files and splits a run into pieces by
 * font, which the measurer and the raster cache then have to join again. Runs of mixed fonts are
 * compared with libraries built on a single file. The file names expected are those of installed
 * fonts, so the results depend on the machine.
 */
#include "platform/LogCapture.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/TextRasterCache.h"
#include "platform/sdl/TtfTextMeasurer.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace tavik {
namespace {

// ☂: DejaVu Sans draws it, Quicksand and Open Sans do not.
constexpr char32_t PLANTED = U'\u2602';

std::string Name(const std::string& file) {
    // The path turns into a std::string by itself only where paths hold narrow characters, as on
    // Linux.
    return std::filesystem::path(file).filename();
}

std::size_t LinesNaming(const LogCapture& log, std::string_view what) {
    const auto lines = log.Texts();
    // Counts lines, not occurrences: a line that holds the text twice counts once.
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](auto& line) {
        return line.find(what) != std::string::npos;
    }));
}

TEST(FaceFilesTest, EachFaceHasItsOwnFontWithEveryFrenchLetter) {
    LogCapture log;
    const FontFiles files = FindFaceFiles(FrenchLetters());
    EXPECT_EQ(Name(files.Of(DISPLAY_FACE)), "Quicksand-Regular.ttf");
    EXPECT_EQ(Name(files.Of(DISPLAY_BOLD_FACE)), "Quicksand-Bold.ttf");
    EXPECT_EQ(Name(files.Of(TEXT_FACE)), "OpenSans-Regular.ttf");
    EXPECT_EQ(Name(files.Of(TEXT_BOLD_FACE)), "OpenSans-Bold.ttf");
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
    // At most the game's signs come from DejaVu, never a letter.
    for (const FontFace face : {DISPLAY_FACE, DISPLAY_BOLD_FACE, TEXT_FACE, TEXT_BOLD_FACE}) {
        // Both signs are allowed to be missing but need not be, so a font that has them passes as
        // well.
        for (const char32_t letter : files.MissingIn(face)) {
            EXPECT_TRUE(letter == U'⌫' || letter == U'↺')
                << files.Of(face) << " lacks U+" << std::hex << static_cast<std::uint32_t>(letter);
        }
    }

    // Each face opens and draws its letters.
    FontLibrary fonts(files);
    for (const FontFace face : {DISPLAY_FACE, DISPLAY_BOLD_FACE, TEXT_FACE, TEXT_BOLD_FACE}) {
        TTF_Font* font = fonts.At(face, 32);
        ASSERT_NE(font, nullptr) << files.Of(face);
        // Asks the opened font itself, so a letter that only the fallback can draw fails here.
        for (const char32_t letter : {U'œ', U'Œ', U'«', U'’', U'…', U'\u00A0'}) {
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, letter)) << files.Of(face);
        }
    }
}

TEST(FaceFilesTest, LettersAFaceLacksAreDrawnWithDejaVuAndSaidOnce) {
    const std::string run = "Été ☂ œ";
    LogCapture log;
    // The letters wanted come from the run itself, so ☂ is the one letter that all four faces
    // lack.
    const FontFiles files = FindFaceFiles(LettersOf(run));
    EXPECT_EQ(Name(files.Of(DISPLAY_BOLD_FACE)), "Quicksand-Bold.ttf");
    EXPECT_EQ(Name(files.FallbackOf(DISPLAY_BOLD_FACE)), "DejaVuSans-Bold.ttf");
    EXPECT_EQ(Name(files.FallbackOf(TEXT_FACE)), "DejaVuSans.ttf");
    for (const FontFace face : {DISPLAY_FACE, DISPLAY_BOLD_FACE, TEXT_FACE, TEXT_BOLD_FACE}) {
        EXPECT_EQ(files.MissingIn(face), std::vector<char32_t>{PLANTED});
    }
    // One line a face, naming the letter and the font that lacks it.
    EXPECT_EQ(LinesNaming(log, "lacks ☂: "), FONT_FACE_COUNT);
    EXPECT_EQ(LinesNaming(log, "Quicksand:weight=bold lacks ☂: "), 1u);
    // The same number as the lines about ☂, so the search adds no other line with this tag.
    EXPECT_EQ(LinesNaming(log, "[Font] "), FONT_FACE_COUNT);

    // The face's font draws the rest of the run, DejaVu the planted letter, side by side.
    FontLibrary fonts(files);
    // The spaces stay with the face's own font, so the run is cut just before and just after ☂ and
    // gives three pieces.
    const auto pieces = fonts.Pieces(DISPLAY_BOLD_FACE, run);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].text, "Été ");
    EXPECT_EQ(pieces[1].text, "☂");
    EXPECT_TRUE(pieces[1].fallback);
    EXPECT_EQ(pieces[2].text, " œ");
    // One library for each font file, to measure and draw a piece as that font does by itself.
    FontLibrary alone(FontFiles::Single(files.Of(DISPLAY_BOLD_FACE)));
    FontLibrary dejaVu(FontFiles::Single(files.FallbackOf(DISPLAY_BOLD_FACE)));
    const TtfTextMeasurer measurer(fonts);
    const TtfTextMeasurer aloneMeasurer(alone);
    const TtfTextMeasurer dejaVuMeasurer(dejaVu);
    EXPECT_FLOAT_EQ(measurer.Width("☂", 50, DISPLAY_BOLD_FACE),
                    dejaVuMeasurer.Width("☂", 50, DISPLAY_BOLD_FACE));
    // The width of a mixed run is the sum of its pieces, with no gap or kerning where the font
    // changes.
    EXPECT_FLOAT_EQ(measurer.Width(run, 50, DISPLAY_BOLD_FACE),
                    aloneMeasurer.Width("Été ", 50, DISPLAY_BOLD_FACE) +
                        dejaVuMeasurer.Width("☂", 50, DISPLAY_BOLD_FACE) +
                        aloneMeasurer.Width(" œ", 50, DISPLAY_BOLD_FACE));
    TextRasterCache cache(fonts);
    TextRasterCache aloneCache(alone);
    TextRasterCache dejaVuCache(dejaVu);
    const MaskImage* drawn = cache.Get(run, 50, DISPLAY_BOLD_FACE);
    ASSERT_NE(drawn, nullptr);
    const int width = drawn->width;
    // The same sum must hold for the raster's whole pixels, or the drawn run would not match its
    // pieces set side by side.
    EXPECT_EQ(width, aloneCache.Get("Été ", 50, DISPLAY_BOLD_FACE)->width +
                         dejaVuCache.Get("☂", 50, DISPLAY_BOLD_FACE)->width +
                         aloneCache.Get(" œ", 50, DISPLAY_BOLD_FACE)->width);
    EXPECT_TRUE(std::any_of(drawn->coverage.begin(), drawn->coverage.end(),
                            [](std::uint8_t value) { return value > 0; }));
    // A run of nothing but such letters is drawn by DejaVu alone.
    const MaskImage* sign = cache.Get("☂", 50, DISPLAY_BOLD_FACE);
    const MaskImage* dejaVuSign = dejaVuCache.Get("☂", 50, DISPLAY_BOLD_FACE);
    ASSERT_NE(sign, nullptr);
    ASSERT_NE(dejaVuSign, nullptr);
    // Equal in every coverage value: a run that needs the fallback alone is the same picture as
    // one drawn from that file directly.
    EXPECT_EQ(sign->coverage, dejaVuSign->coverage);
}

TEST(FaceFilesTest, AFaceWhoseFontIsMissingFallsBackAlone) {
    std::array<FacePattern, FONT_FACE_COUNT> faces = GAME_FACES;
    // Alters one entry of a copy, so the other faces keep their patterns and must still find their
    // own fonts.
    faces[DISPLAY_BOLD_FACE.Index()].pattern = "No Such Family Anywhere:weight=bold";
    LogCapture log;
    const FontFiles files = FindFaceFiles(FrenchLetters(), faces);
    // The fallback takes over as the face's main file and keeps the weight: a bold face gets the
    // bold DejaVu.
    EXPECT_EQ(Name(files.Of(DISPLAY_BOLD_FACE)), "DejaVuSans-Bold.ttf");
    EXPECT_EQ(Name(files.Of(DISPLAY_FACE)), "Quicksand-Regular.ttf");
    EXPECT_EQ(LinesNaming(log, "No Such Family Anywhere:weight=bold is not installed"), 1u);
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
}

TEST(FaceFilesTest, LettersOfTextAreDistinctAndSorted) {
    // The line break is dropped, while spaces and the comma stay. The repeated œ, u, f and
    // no-break space appear once, and the order is by code point, which puts Œ (U+0152) just
    // before œ (U+0153).
    EXPECT_EQ(LettersOf("œuf, Œuf\n«\u00A0œ\u00A0»"),
              (std::vector<char32_t>{U' ', U',', U'f', U'u', U'\u00A0', U'«', U'»', U'Œ', U'œ'}));
}

} // namespace
} // namespace tavik
