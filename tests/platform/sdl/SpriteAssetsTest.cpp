/*
 * Loads sprite indexes and turns their SVG files into pixels, checking what comes out and what
 * gets logged. Two kinds of input are used: the real assets/sprites folder, whose index must agree
 * with the files beside it, and small atlas.json files written into a temporary folder to provoke
 * errors. An atlas is loaded first and a raster cache is then built on it. The cache has no
 * workers here, so Get makes a missing picture during the call. A LogCapture counts only what is
 * logged after its creation, so its place in a test matters.
 */
#include "platform/LogCapture.h"
#include "platform/sdl/SpriteRasterCache.h"
#include "platform/sdl/SvgSpriteAtlas.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <unistd.h>

namespace tavik {
namespace {

const std::filesystem::path SPRITES =
    std::filesystem::path(TAVIK_SOURCE_DIR) / "assets" / "sprites";

// A file that cannot be opened gives an empty string, so the caller's regex search fails and names
// the sprite.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Pixels of a picture that are not fully transparent.
int OpaquePixels(const PixelImage& picture) {
    // Alpha is the top byte of a pixel: 0x01000000 counts, 0x00ffffff does not.
    return static_cast<int>(std::count_if(picture.pixels.begin(), picture.pixels.end(),
                                          [](std::uint32_t p) { return (p >> 24) != 0; }));
}

TEST(SpriteAssetsTest, IndexListsEverySvgWithItsOwnSizeAndEachOneDraws) {
    LogCapture log;
    const SvgSpriteAtlas atlas = SvgSpriteAtlas::Load(SPRITES);
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(SPRITES)) {
        if (entry.path().extension() == ".svg") {
            files.insert(entry.path().filename().string());
        }
    }
    ASSERT_EQ(atlas.All().size(), files.size());

    SpriteRasterCache cache(atlas);
    // [^>]* keeps the match inside the opening svg tag, and the \s before the name stops
    // stroke-width from passing for width. Only whole numbers directly followed by the quote
    // match, so "200" is accepted while "200px" or "12.5" fails the assertion.
    const std::regex width(R"X(<svg[^>]*\swidth="(\d+)")X");
    const std::regex height(R"X(<svg[^>]*\sheight="(\d+)")X");
    for (const auto& [name, entry] : atlas.All()) {
        ASSERT_TRUE(files.count(entry.file.filename().string())) << name;
        // The match holds iterators into this string, so it has to be a named variable that
        // outlives the searches.
        const std::string svg = ReadAll(entry.file);
        std::smatch match;
        ASSERT_TRUE(std::regex_search(svg, match, width)) << name;
        EXPECT_EQ(std::stoi(match[1]), entry.info.size.x) << name;
        ASSERT_TRUE(std::regex_search(svg, match, height)) << name;
        EXPECT_EQ(std::stoi(match[1]), entry.info.size.y) << name;

        // At scale 1.0 the picture must have exactly the size given in the index, with no rounding
        // up.
        const PixelImage* picture = cache.Get(name, 1.0);
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_EQ(picture->width, entry.info.size.x) << name;
        EXPECT_EQ(picture->height, entry.info.size.y) << name;
        // More than a tenth of the pixels must show something: over 4000 for a 200 x 200 sprite.
        // This catches a file that parses but comes out blank.
        EXPECT_GT(OpaquePixels(*picture), picture->width * picture->height / 10)
            << name << " draws nothing";
    }
    // The capture began before Load, so this covers both reading the index and drawing every
    // sprite.
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    // Names the game reaches for by content name must stay as they are.
    for (const char* name : {"BonusRing", "BonusTime", "RefillGauge", "BonusLetter", "BonusClue",
                             "BonusSyllab", "mascot_joyeux", "mascot_neutre", "mascot_triste"}) {
        EXPECT_NE(atlas.Find(name), nullptr) << name;
    }
}

// The process id in the folder name keeps test processes running side by side out of each other's
// files. Each test gets a new fixture, and the destructor removes the folder, so no atlas.json is
// left for the next one.
class SpriteAtlasErrorTest : public ::testing::Test {
protected:
    SpriteAtlasErrorTest() {
        folder =
            std::filesystem::temp_directory_path() / ("tavik_atlas_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    ~SpriteAtlasErrorTest() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(SpriteAtlasErrorTest, BadEntriesAreReportedAndSkipped) {
    // The stream is a temporary, closed at the end of this statement, so the index is complete on
    // disk before Load reads it. None of the SVG files it names exists, yet "good" is kept: Load
    // judges an entry by the index alone.
    std::ofstream(folder / "atlas.json") << R"({"sprites": {
        "good": {"file": "good.svg", "width": 10, "height": 20, "border": [2, 3, 4, 5]},
        "nosize": {"file": "a.svg"},
        "escape": {"file": "../a.svg", "width": 1, "height": 1},
        "zero": {"file": "a.svg", "width": 0, "height": 4},
        "fatborder": {"file": "a.svg", "width": 10, "height": 10, "border": [6, 0, 6, 0]},
        "badborder": {"file": "a.svg", "width": 10, "height": 10, "border": [1, 2]}
    }})";
    LogCapture log;
    const SvgSpriteAtlas atlas = SvgSpriteAtlas::Load(folder);
    ASSERT_EQ(atlas.All().size(), 1u);
    // The border [2, 3, 4, 5] comes back as {2, 4, 5, 3} because SpriteBorder lists left, right,
    // bottom, top, unlike the index.
    const SpriteInfo* good = atlas.Find("good");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->size, (Vec2{10, 20}));
    // Written left, top, right, bottom.
    EXPECT_EQ(good->border, (SpriteBorder{2, 4, 5, 3}));
    // One line for each bad entry; with the five reasons matched below, there is no room for an
    // unrelated error.
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 5u);
    const std::string index = (folder / "atlas.json").string();
    struct Case {
        const char* name;
        const char* reason;
    };
    // "fatborder" fails on its width: left 6 plus right 6 makes 12, more than 10. "zero" fails
    // although its height of 4 is fine.
    for (const Case& c :
         {Case{"nosize", "needs a file, a width and a height"},
          Case{"escape", "file must be a plain name in the sprite folder"},
          Case{"zero", "size must be above 0"},
          Case{"fatborder", "border is larger than the sprite"},
          Case{"badborder", "border must be four whole numbers (left, top, right, bottom)"}}) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, "[Sprites] " + index + " : sprite " + c.name +
                                                      " skipped, " + c.reason))
            << c.name;
    }
}

// When the JSON itself does not parse there are no entries to report, so the whole file costs a
// single line.
TEST_F(SpriteAtlasErrorTest, UnreadableIndexGivesAnEmptyAtlasAndOneLine) {
    std::ofstream(folder / "atlas.json") << "{ nope";
    LogCapture log;
    EXPECT_TRUE(SvgSpriteAtlas::Load(folder).All().empty());
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

TEST(SpriteRasterCacheTest, ScalesClimbAShortLadderNeverBelowTheRequest) {
    const Vec2 natural{200, 100};
    double previous = 0;
    int distinct = 0;
    for (double scale = 0.5; scale <= 4.0; scale += 0.01) {
        const double raster = SpriteRasterCache::RasterScale(scale, natural);
        EXPECT_GE(raster, scale - 1e-9);
        // Rungs are a factor 2^(1/8), about 1.0905, apart, so rounding up to the next one never
        // adds more than that.
        EXPECT_LE(raster, scale * 1.0906) << scale;
        // Requests only rise, so counting changes counts the rungs used. Three octaves have 25
        // rungs with both ends included, which leaves the limit below one to spare.
        distinct += raster != previous;
        previous = raster;
    }
    // Three octaves, eight steps each: a tween over that range rasterises about 24 times, not 350.
    EXPECT_LE(distinct, 26);
    // This asks for a picture 20000 pixels wide; the longer side, here the width, must stay within
    // MAX_RASTER.
    EXPECT_LE(SpriteRasterCache::RasterScale(100, natural) * natural.x,
              SpriteRasterCache::MAX_RASTER + 1e-6);
}

TEST(SpriteRasterCacheTest, CachesBySizeWithinItsBudgetAndReportsUnknownSpritesOnce) {
    const SvgSpriteAtlas atlas = SvgSpriteAtlas::Load(SPRITES);
    // Room for two 200 x 200 rings (160 kB each), not three.
    SpriteRasterCache cache(atlas, 400000);
    const PixelImage* ring = cache.Get("ring", 1.0);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(cache.Get("ring", 0.99), ring); // same rung of the ladder
    // This one takes 100 x 100 x 4 = 40000 bytes, 200000 with the first, so both fit the budget
    // and stay.
    EXPECT_EQ(cache.Get("ring", 0.5)->width, 100);
    EXPECT_EQ(cache.CachedCount(), 2u);
    cache.Get("heart", 1.0);
    EXPECT_LE(cache.CachedBytes(), 400000u);

    LogCapture log;
    EXPECT_EQ(cache.Get("no_such_sprite", 1.0), nullptr);
    // A different scale, still no second line: the report is made once for a name, not for each
    // size.
    EXPECT_EQ(cache.Get("no_such_sprite", 2.0), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

} // namespace
} // namespace tavik
