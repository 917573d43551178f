#include "platform/LogCapture.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/FontLocator.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace tavik {
namespace {

// ☂: DejaVu Sans draws it, Comfortaa and Open Sans do not.
constexpr char32_t PLANTED = U'\u2602';

std::string Name(const std::string& file) {
    return std::filesystem::path(file).filename();
}

std::size_t LinesNaming(const LogCapture& log, std::string_view what) {
    const auto lines = log.Texts(LogLevel::Warning);
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](auto& line) {
        return line.find(what) != std::string::npos;
    }));
}

TEST(FaceFilesTest, EachFaceHasItsOwnFontWhenItHoldsEveryLetter) {
    LogCapture log;
    const FontFiles files = FindFaceFiles(FrenchLetters());
    EXPECT_EQ(Name(files.Of(DISPLAY_FACE)), "Comfortaa-Regular.ttf");
    EXPECT_EQ(Name(files.Of(DISPLAY_BOLD_FACE)), "Comfortaa-Bold.ttf");
    EXPECT_EQ(Name(files.Of(TEXT_FACE)), "OpenSans-Regular.ttf");
    EXPECT_EQ(Name(files.Of(TEXT_BOLD_FACE)), "OpenSans-Bold.ttf");
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());

    // Each face opens and draws its letters.
    FontLibrary fonts(files);
    for (const FontFace face : {DISPLAY_FACE, DISPLAY_BOLD_FACE, TEXT_FACE, TEXT_BOLD_FACE}) {
        TTF_Font* font = fonts.At(face, 32);
        ASSERT_NE(font, nullptr) << files.Of(face);
        for (const char32_t letter : {U'œ', U'Œ', U'«', U'’', U'…', U'\u00A0'}) {
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, letter)) << files.Of(face);
        }
    }
}

TEST(FaceFilesTest, AFaceLackingALetterFallsBackToDejaVuAndSaysWhichOnce) {
    std::vector<char32_t> letters = FrenchLetters();
    letters.push_back(PLANTED);
    LogCapture log;
    const FontFiles files = FindFaceFiles(letters);
    EXPECT_EQ(Name(files.Of(DISPLAY_FACE)), "DejaVuSans.ttf");
    EXPECT_EQ(Name(files.Of(DISPLAY_BOLD_FACE)), "DejaVuSans-Bold.ttf");
    EXPECT_EQ(Name(files.Of(TEXT_FACE)), "DejaVuSans.ttf");
    EXPECT_EQ(Name(files.Of(TEXT_BOLD_FACE)), "DejaVuSans-Bold.ttf");
    // One line a face, naming the letter and the font that lacks it.
    EXPECT_EQ(LinesNaming(log, "lacks ☂"), FONT_FACE_COUNT);
    EXPECT_EQ(LinesNaming(log, "Comfortaa:weight=bold lacks ☂: "), 1u);
    EXPECT_EQ(LinesNaming(log, "Open Sans:weight=regular lacks ☂: "), 1u);
}

TEST(FaceFilesTest, AFaceWhoseFontIsMissingFallsBackAlone) {
    std::array<FacePattern, FONT_FACE_COUNT> faces = GAME_FACES;
    faces[DISPLAY_BOLD_FACE.Index()].pattern = "No Such Family Anywhere:weight=bold";
    LogCapture log;
    const FontFiles files = FindFaceFiles(FrenchLetters(), faces);
    EXPECT_EQ(Name(files.Of(DISPLAY_BOLD_FACE)), "DejaVuSans-Bold.ttf");
    EXPECT_EQ(Name(files.Of(DISPLAY_FACE)), "Comfortaa-Regular.ttf");
    EXPECT_EQ(LinesNaming(log, "No Such Family Anywhere:weight=bold is not installed"), 1u);
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
}

TEST(FaceFilesTest, LettersOfTextAreDistinctAndSorted) {
    EXPECT_EQ(LettersOf("œuf, Œuf\n«\u00A0œ\u00A0»"),
              (std::vector<char32_t>{U' ', U',', U'f', U'u', U'\u00A0', U'«', U'»', U'Œ', U'œ'}));
}

} // namespace
} // namespace tavik
