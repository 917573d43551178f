/*
 * Looks up a font file on the machine, checks its letters, and draws runs of text into coverage
 * masks through a cache. FontLibrary opens the file at a pixel size and TextRasterCache draws with
 * it, so the library is created first. The last test gives a path that does not exist.
 */
#include "platform/LogCapture.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/TextRasterCache.h"

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

namespace tavik {
namespace {

TEST(FontLocatorTest, FindsAFontThatHasEveryFrenchLetter) {
    const std::string file = FindFontFile();
    ASSERT_FALSE(file.empty());
    ASSERT_TRUE(std::filesystem::exists(file)) << file;

    FontLibrary fonts(file);
    TTF_Font* font = fonts.At(32);
    ASSERT_NE(font, nullptr);
    const auto* at = reinterpret_cast<const unsigned char*>(FRENCH_LETTERS);
    while (*at != 0) {
        // Decode one UTF-8 letter.
        Uint32 letter = *at;
        // The lead byte tells how many bytes follow, and each adds six bits. For é, C3 A9: one
        // extra byte, C3 & 1f = 3, then 3 << 6 | 29 = E9. The text must be well-formed UTF-8.
        int extra = letter >= 0xf0 ? 3 : letter >= 0xe0 ? 2 : letter >= 0xc0 ? 1 : 0;
        letter &= extra == 3 ? 0x07 : extra == 2 ? 0x0f : extra == 1 ? 0x1f : 0x7f;
        for (++at; extra > 0; --extra, ++at) {
            letter = (letter << 6) | (*at & 0x3f);
        }
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, letter)) << "U+" << std::hex << letter;
    }
}

TEST(TextRasterCacheTest, DrawsEachRunOnceAndGrowsWithTextAndSize) {
    FontLibrary fonts(FindFontFile());
    TextRasterCache cache(fonts);
    const MaskImage* small = cache.Get("Noël", 20);
    ASSERT_NE(small, nullptr);
    // Copied out, so later comparisons do not read through the pointer after more Get calls.
    const int smallWidth = small->width;
    const int smallHeight = small->height;
    EXPECT_GT(std::count(small->coverage.begin(), small->coverage.end(), 255), 10);
    EXPECT_EQ(cache.Get("Noël", 20), small);
    const MaskImage* large = cache.Get("Noël", 40);
    // Twice the size should nearly double the run; asking for half as much again leaves room for
    // rounding.
    EXPECT_GT(large->width, smallWidth * 3 / 2);
    EXPECT_GT(large->height, smallHeight * 3 / 2);
    EXPECT_GT(cache.Get("Noël à Paris", 20)->width, smallWidth);
    EXPECT_EQ(cache.Get("", 20), nullptr);
    // "Noël" at 20 and 40 and the longer run; the repeat and the empty text add nothing.
    EXPECT_EQ(cache.CachedCount(), 3u);
}

TEST(TextRasterCacheTest, MissingFontDrawsNothingAndSaysSoOnce) {
    LogCapture log;
    FontLibrary fonts("/nonexistent/font.ttf");
    TextRasterCache cache(fonts);
    EXPECT_EQ(cache.Get("a", 20), nullptr);
    EXPECT_EQ(cache.Get("b", 20), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

} // namespace
} // namespace tavik
