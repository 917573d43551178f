/*
 * Checks how draw lists become pixels, by rendering to an offscreen target and reading the colours
 * back. The fixture's Draw renders a whole list over black with green letterbox bars, and At and
 * CountNot inspect the result. Tests of incremental drawing run a second renderer on its own
 * target through RenderChanges, then require its pixels to equal those of a full Draw. The derived
 * fixtures alter the target's size alone, which brings bars beside the logical space or above and
 * below it.
 */
#include "platform/sdl/DrawListRenderer.h"

#include "platform/LogCapture.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/OffscreenTarget.h"

#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace tavik {
namespace {

// Pixels read as red, green, blue, alpha from the top byte down, so the tests shift by 24 for red,
// 16 for green and 8 for blue.
constexpr Uint32 BLACK = 0x000000ff;
constexpr Uint32 RED = 0xff0000ff;
constexpr Uint32 BLUE = 0x0000ffff;

DrawCommand Fill(Rect rect, Color color) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Rect;
    command.rect = rect;
    command.color = color;
    return command;
}

// A renderer on a half-size offscreen target: one pixel is two logical units.
class DrawListRendererTest : public ::testing::Test {
protected:
    explicit DrawListRendererTest(int width = 540, int height = 960)
        : target(width, height),
          atlas(SvgSpriteAtlas::Load(std::filesystem::path(TAVIK_SOURCE_DIR) / "assets/sprites")),
          fonts(FindFontFile()), renderer(atlas, fonts) {}

    // A full render each time: nothing of an earlier list remains, which the table tests rely on
    // when they draw case after case on one target. Green bars can be told apart from the black
    // background.
    void Draw(const DrawList& list) {
        renderer.Render(target.Canvas(), list, Color::Black(), Color::FromBytes(0, 255, 0));
    }
    Uint32 At(int x, int y) const { return target.PixelAt(x, y); }

    // Pixels in a pixel rectangle that differ from the colour given.
    int CountNot(Uint32 colour, int x0, int y0, int x1, int y1) const {
        // The end coordinates are exclusive, so neighbouring areas can share a bound without
        // counting a pixel twice.
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                count += At(x, y) != colour;
            }
        }
        return count;
    }

    // The renderer is built on the atlas and the fonts, so it must stay declared after them.
    OffscreenTarget target;
    SvgSpriteAtlas atlas;
    FontLibrary fonts;
    DrawListRenderer renderer;
};

TEST_F(DrawListRendererTest, RectsLandScaledAndLaterCommandsDrawOnTop) {
    // At half scale the red rect covers columns 0 to 269 and rows 0 to 479, so (269, 479) is its
    // last pixel and (270, 480) the first of the blue one. The small square covers 50 to 59 and
    // wins over the red because it comes later in the list.
    Draw({Fill({0, 0, 540, 960}, Color::FromBytes(255, 0, 0)),
          Fill({540, 960, 540, 960}, Color::FromBytes(0, 0, 255)),
          Fill({100, 100, 20, 20}, Color::FromBytes(0, 0, 255))});
    EXPECT_EQ(At(5, 5), RED);
    EXPECT_EQ(At(269, 479), RED);
    EXPECT_EQ(At(270, 480), BLUE);
    EXPECT_EQ(At(270, 5), BLACK);
    EXPECT_EQ(At(55, 55), BLUE);
    EXPECT_EQ(At(61, 61), RED);
}

TEST_F(DrawListRendererTest, AlphaBlendsOverWhatIsBelow) {
    Draw({Fill({0, 0, 1080, 1920}, Color::White()),
          Fill({0, 0, 1080, 1920}, Color::FromBytes(0, 0, 0).WithAlpha(0.5f))});
    // Half-transparent black over white leaves about half of 255; the tolerance of 2 takes in
    // rounding.
    const Uint32 pixel = At(100, 100);
    EXPECT_NEAR(static_cast<int>(pixel >> 24), 128, 2);
}

TEST_F(DrawListRendererTest, ClipLimitsDrawingAndAnEmptyClipDrawsNothing) {
    DrawCommand clipped = Fill({0, 0, 1080, 1920}, Color::FromBytes(255, 0, 0));
    // 200 units are 100 pixels: column 99 is still inside and 101 is outside.
    clipped.clip = Rect{0, 0, 200, 200};
    DrawCommand hidden = Fill({0, 0, 1080, 1920}, Color::FromBytes(0, 0, 255));
    hidden.clip = Rect{2000, 2000, 10, 10}; // no overlap with the screen at all
    Draw({clipped, hidden});
    EXPECT_EQ(At(50, 50), RED);
    EXPECT_EQ(At(99, 99), RED);
    EXPECT_EQ(At(101, 50), BLACK);
    // Every pixel differs from blue, so a clip that misses the screen hides the command instead of
    // counting as no clip.
    EXPECT_EQ(CountNot(BLUE, 0, 0, 540, 960), 540 * 960);
}

TEST_F(DrawListRendererTest, RotationTurnsTheRectangleAroundItsCentre) {
    // The bar's centre is (540, 960). Turned by 90 degrees it spans 520 to 560 across and 560 to
    // 1360 down, which is pixels 260 to 280 by 280 to 680. The point (100, 480) lies in the
    // unturned bar, so it would be red if the rotation were ignored.
    DrawCommand bar = Fill({140, 940, 800, 40}, Color::FromBytes(255, 0, 0));
    bar.rotation = 90;
    Draw({bar});
    // Now a vertical band through the centre.
    EXPECT_EQ(At(270, 300), RED);
    EXPECT_EQ(At(270, 660), RED);
    EXPECT_EQ(At(100, 480), BLACK);
}

TEST_F(DrawListRendererTest, SpritesDrawTintedWithinTheirRectangle) {
    DrawCommand check;
    check.kind = DrawCommand::Kind::Sprite;
    check.sprite = "check";
    check.rect = {400, 800, 240, 240};
    check.color = Color::White();
    Draw({check});
    // The rect of 240 units at (400, 800) is the pixel square from (200, 400) to (320, 520). More
    // than half of it must be covered, and the rows above and below must stay black.
    EXPECT_GT(CountNot(BLACK, 200, 400, 320, 520), 120 * 120 / 2);
    EXPECT_EQ(CountNot(BLACK, 0, 0, 540, 400), 0);
    EXPECT_EQ(CountNot(BLACK, 0, 520, 540, 960), 0);
    const Uint32 centre = At(225, 460); // the green disc, left of the tick
    EXPECT_GT((centre >> 16) & 0xff, (centre >> 24) & 0xff);

    // The tint multiplies the sprite's own channels, so pure red removes the green and blue of the
    // disc.
    check.color = Color::FromBytes(255, 0, 0);
    Draw({check});
    const Uint32 tinted = At(225, 460);
    EXPECT_EQ((tinted >> 16) & 0xff, 0u);
    EXPECT_EQ((tinted >> 8) & 0xff, 0u);
}

TEST_F(DrawListRendererTest, SourceRegionPicksPartOfTheSprite) {
    // The left half of the red cross's disc, stretched over the whole left half of the screen.
    DrawCommand half;
    half.kind = DrawCommand::Kind::Sprite;
    half.sprite = "cross";
    half.rect = {0, 0, 540, 1920};
    // The source is measured in the sprite's own units and the rect in logical ones: 60 by 120 is
    // stretched 9 times across and 16 times down.
    half.source = {0, 0, 60, 120};
    half.color = Color::White();
    Draw({half});
    EXPECT_GT(CountNot(BLACK, 0, 0, 270, 960), 270 * 960 / 2);
    // The rect ends at 540 units, pixel 270. That column is left out of the count, so a blended
    // edge there does not matter.
    EXPECT_EQ(CountNot(BLACK, 271, 0, 540, 960), 0);
}

TEST_F(DrawListRendererTest, TextDrawsAtTheTopLeftOfItsRectangle) {
    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    text.text = "Bonjour à tous";
    text.fontSize = 60;
    text.rect = {100, 200, 600, 80};
    text.color = Color::White();
    Draw({text});
    // The box starts at pixel (50, 100) and is 40 pixels high. The black areas checked below stop
    // a few pixels short of it, which leaves room for letter edges.
    EXPECT_GT(CountNot(BLACK, 50, 100, 350, 140), 100);
    EXPECT_EQ(CountNot(BLACK, 0, 0, 540, 95), 0);
    EXPECT_EQ(CountNot(BLACK, 0, 145, 540, 960), 0);
    EXPECT_EQ(CountNot(BLACK, 0, 0, 48, 960), 0);
}

TEST_F(DrawListRendererTest, TurnedTextInABoxWiderThanItsRunKeepsEveryLetter) {
    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    text.text = "WWWWWW";
    text.fontSize = 60;
    text.rect = {100, 600, 900, 80};
    text.color = Color::White();
    Draw({text});
    // The pixels of the unturned run are the measure for the turned one. Losing one of six equal
    // letters would cost about 17 % of them, more than the 10 % allowed for edges that blend
    // differently once turned.
    const int straight = CountNot(BLACK, 0, 0, 540, 960);
    // Turned around the box's centre, far right of the run's: the run swings but stays whole.
    text.rotation = 8;
    Draw({text});
    const int turned = CountNot(BLACK, 0, 0, 540, 960);
    EXPECT_GT(turned, straight * 9 / 10);
    EXPECT_LT(turned, straight * 11 / 10);
}

TEST_F(DrawListRendererTest, UnknownSpriteDrawsNothingAndIsReportedOnce) {
    DrawCommand ghost;
    ghost.kind = DrawCommand::Kind::Sprite;
    ghost.sprite = "ghost";
    ghost.rect = {0, 0, 1080, 1920};
    LogCapture log;
    // Three ghost commands over two renders give one error, so the renderer remembers the reported
    // name from one Render to the next.
    Draw({ghost, ghost});
    Draw({ghost});
    EXPECT_EQ(CountNot(BLACK, 0, 0, 540, 960), 0);
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

DrawCommand Picture(const char* sprite, Rect rect, Color color = Color::White()) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Sprite;
    command.sprite = sprite;
    command.rect = rect;
    command.color = color;
    return command;
}

DrawCommand Words(const char* text, Rect rect, float size) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Text;
    command.text = text;
    command.rect = rect;
    command.fontSize = size;
    command.color = Color::White();
    return command;
}

TEST_F(DrawListRendererTest, RedrawingOnlyTheChangesGivesTheSamePictureAsAFullDraw) {
    const DrawList before = {
        Fill({0, 0, 1080, 1920}, Color::FromBytes(30, 40, 50)),
        Picture("card", {100, 100, 400, 500}),
        Words("Avant", {150, 150, 300, 60}, 48),
        Picture("ring", {600, 900, 200, 200}),
        Fill({700, 1500, 200, 100}, Color::FromBytes(255, 0, 0).WithAlpha(0.5f)),
        Picture("star", {300, 1300, 150, 150}),
    };
    // Commands 0 and 1 stay as they are, 2 to 5 each change in their own way and one is appended,
    // so unchanged and changed commands meet in one redraw.
    DrawList after = before;
    after[2].text = "Après la pluie"; // longer text
    after[3].rect.x += 130;           // moved
    after[3].rotation = 30;           // and turned
    after[4].color = Color::FromBytes(0, 255, 0);
    after[5].clip = Rect{300, 1300, 75, 150}; // half clipped away
    after.push_back(Picture("heart", {50, 1700, 120, 110}));

    OffscreenTarget incremental(540, 960);
    DrawListRenderer changes(atlas, fonts);
    // The first call puts the whole `before` picture on the target; the second relies on those
    // pixels still being there and repaints the regions it returns.
    changes.RenderChanges(incremental.Canvas(), before);
    const auto& regions = changes.RenderChanges(incremental.Canvas(), after);
    ASSERT_FALSE(regions.empty());
    int redrawn = 0;
    for (const SDL_Rect& region : regions) {
        // Areas are summed in pixels, so overlapping regions count twice. Even so the total must
        // stay below 259200, half of the target.
        redrawn += region.w * region.h;
    }
    EXPECT_LT(redrawn, 540 * 960 / 2);

    Draw(after);
    int different = 0;
    for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 540; ++x) {
            different += incremental.PixelAt(x, y) != At(x, y);
        }
    }
    // No tolerance: a repainted region has to blend exactly as in a full draw, or its border would
    // show.
    EXPECT_EQ(different, 0);

    // The same list again leaves nothing to redraw.
    EXPECT_TRUE(changes.RenderChanges(incremental.Canvas(), after).empty());
}

// A command hidden or shown shifts every later one in the list: only its own place is drawn
// again, and the picture is still the full draw's. Two overlapping commands swapped redraw both.
TEST_F(DrawListRendererTest, ACommandHiddenShownOrMovedInTheOrderRedrawsOnlyItsPlace) {
    DrawList rows = {Fill({0, 0, 1080, 1920}, Color::FromBytes(30, 40, 50))};
    // Rows start 100 units apart and are 60 high, so there is background between them. Each has
    // its own red value, 0 to 225, which makes a row drawn in another's place visible.
    for (int row = 0; row < 16; ++row) {
        rows.push_back(Fill({100, 100.0f * static_cast<float>(row) + 200, 300, 60},
                            Color::FromBytes(static_cast<Uint8>(row * 15), 200, 90)));
    }
    DrawList hidden = rows;
    // Index 0 is the background, so this removes the row at 400 units and moves every later
    // command one index down.
    hidden.erase(hidden.begin() + 3);
    DrawList shown = rows;
    shown.insert(shown.begin() + 5, Fill({500, 600, 100, 100}, Color::White()));
    DrawList swapped = rows;
    // Half-transparent and overlapping the first row from 150 to 400 across and 220 to 260 down.
    // Swapping the two changes the blend there, though neither command has changed itself.
    swapped.push_back(Fill({150, 220, 300, 60}, Color::FromBytes(0, 0, 255).WithAlpha(0.5f)));
    DrawList swappedBack = swapped;
    std::swap(swappedBack[1], swappedBack.back());
    const std::vector<std::tuple<std::string, DrawList, DrawList>> cases = {
        {"hidden", rows, hidden},
        {"shown", rows, shown},
        {"swapped", swapped, swappedBack},
    };
    for (const auto& [name, before, after] : cases) {
        OffscreenTarget incremental(540, 960);
        DrawListRenderer changes(atlas, fonts);
        changes.RenderChanges(incremental.Canvas(), before);
        int redrawn = 0;
        for (const SDL_Rect& region : changes.RenderChanges(incremental.Canvas(), after)) {
            redrawn += region.w * region.h;
        }
        EXPECT_GT(redrawn, 0) << name;
        // A few tiles around one row, not the rows after it.
        EXPECT_LT(redrawn, 540 * 960 / 8) << name;
        Draw(after);
        int different = 0;
        for (int y = 0; y < 960; ++y) {
            for (int x = 0; x < 540; ++x) {
                different += incremental.PixelAt(x, y) != At(x, y);
            }
        }
        EXPECT_EQ(different, 0) << name;
    }
}

class TabletRendererTest : public DrawListRendererTest {
protected:
    TabletRendererTest() : DrawListRendererTest(768, 1024) {}
};

TEST_F(TabletRendererTest, WiderScreenShowsBarsBesideTheLogicalSpace) {
    // The rect passes the logical space on all four sides, but without fillsLetterbox it is cut
    // off at the bars.
    Draw({Fill({-500, -500, 3000, 3000}, Color::FromBytes(255, 0, 0))});
    // 1024 / 1920 of a unit per pixel: the space is 576 pixels wide, bars of 96 on each side.
    const Uint32 GREEN = 0x00ff00ff;
    EXPECT_EQ(At(50, 500), GREEN);
    EXPECT_EQ(At(720, 500), GREEN);
    EXPECT_EQ(At(100, 500), RED);
    EXPECT_EQ(At(668, 500), RED);
    EXPECT_EQ(renderer.Box().offsetX, 96);
}

} // namespace
} // namespace tavik

namespace tavik {
namespace {

DrawCommand Backdrop(Rect rect, Color color) {
    DrawCommand command = Fill(rect, color);
    command.fillsLetterbox = true;
    return command;
}

TEST_F(TabletRendererTest, BackdropsRunOnIntoTheBarsFromTheEdgesTheyReach) {
    const Uint32 GREEN = 0x00ff00ff;
    struct Case {
        const char* what;
        DrawCommand command;
        Uint32 leftBar;
        Uint32 rightBar;
    };
    // A backdrop fills a bar when it covers part of the space and reaches the edge on that side.
    // Spanning -540 to 540 it passes 0 but not 1080, so the left bar alone is filled. Spanning
    // -1080 to 0 it touches the left edge with nothing inside the space, so neither is.
    const Case cases[] = {
        {"a full-screen backdrop fills both bars",
         Backdrop({0, 0, 1080, 1920}, Color::FromBytes(255, 0, 0)), RED, RED},
        {"a backdrop sliding out to the left fills only the left bar",
         Backdrop({-540, 0, 1080, 1920}, Color::FromBytes(255, 0, 0)), RED, GREEN},
        {"a backdrop short of both edges leaves the bars",
         Backdrop({10, 0, 1060, 1920}, Color::FromBytes(255, 0, 0)), GREEN, GREEN},
        {"a plain rect stays within the logical space",
         Fill({0, 0, 1080, 1920}, Color::FromBytes(255, 0, 0)), GREEN, GREEN},
        {"a backdrop slid wholly out to the left leaves the bars",
         Backdrop({-1080, 0, 1080, 1920}, Color::FromBytes(255, 0, 0)), GREEN, GREEN},
        {"a backdrop waiting wholly out to the right leaves the bars",
         Backdrop({1080, 0, 1080, 1920}, Color::FromBytes(255, 0, 0)), GREEN, GREEN},
    };
    for (const Case& c : cases) {
        Draw({c.command});
        // Columns 2 and 765 lie close to the screen's own edges, so a backdrop must cross almost
        // the whole 96-pixel bar to pass.
        EXPECT_EQ(At(2, 500), c.leftBar) << c.what;
        EXPECT_EQ(At(765, 500), c.rightBar) << c.what;
    }
}

class TallPhoneRendererTest : public DrawListRendererTest {
protected:
    // 0.4 pixel a unit: the space is 768 pixels high, bars of 96 above and below.
    TallPhoneRendererTest() : DrawListRendererTest(432, 960) {}
};

TEST_F(TallPhoneRendererTest, APanelWaitingUnderTheScreenLeavesTheBottomBar) {
    const Uint32 GREEN = 0x00ff00ff;
    const Uint32 BLUE = 0x0000ffff;
    struct Case {
        const char* what;
        DrawList list;
        Uint32 bottomBar;
    };
    const DrawCommand sky = Backdrop({0, 0, 1080, 1920}, Color::FromBytes(0, 0, 255));
    // The keyboard is 900 units high. Closed, it starts at 1920, just below the space, and must
    // not colour the bar. Open, it runs from 1020 to 1920 and reaches the bottom edge, so it
    // covers the sky there.
    const Case cases[] = {
        {"the screen's backdrop fills it", {sky}, BLUE},
        {"a closed keyboard under the screen does not",
         {sky, Backdrop({0, 1920, 1080, 900}, Color::FromBytes(255, 0, 0))},
         BLUE},
        {"an open keyboard at the screen's bottom does",
         {sky, Backdrop({0, 1020, 1080, 900}, Color::FromBytes(255, 0, 0))},
         RED},
        {"nothing drawn leaves the bar's own colour", {}, GREEN},
    };
    for (const Case& c : cases) {
        Draw(c.list);
        EXPECT_EQ(At(200, 955), c.bottomBar) << c.what;
        // Row 2 is in the top bar. The keyboard never reaches the top edge, so the sky's colour
        // stays there in each case that has a sky.
        EXPECT_EQ(At(200, 2), c.list.empty() ? GREEN : BLUE) << c.what;
    }
}

TEST_F(TabletRendererTest, ADimmingLayerDarkensTheBarsAsItDarkensTheScreen) {
    const DrawList list = {Backdrop({0, 0, 1080, 1920}, Color::FromBytes(200, 200, 200)),
                           Backdrop({0, 0, 1080, 1920}, Color::Black().WithAlpha(0.5f))};
    Draw(list);
    EXPECT_EQ(At(2, 500), At(300, 500));
    // Half black over 200 gives 100. A bar left out of the dimming would read 200, and one dimmed
    // twice about 50.
    EXPECT_NEAR(static_cast<int>(At(2, 500) >> 24), 100, 2);

    // Redrawing only what changed gives the same bars.
    OffscreenTarget incremental(768, 1024);
    DrawListRenderer changes(atlas, fonts);
    // Starts with the backdrop alone and then adds the dimming layer, with the same two colours
    // that Draw passes, since the results are compared pixel by pixel.
    changes.RenderChanges(incremental.Canvas(), {list[0]}, Color::Black(),
                          Color::FromBytes(0, 255, 0));
    changes.RenderChanges(incremental.Canvas(), list, Color::Black(), Color::FromBytes(0, 255, 0));
    for (int y : {0, 500, 1023}) {
        // 95 is the last column of the left bar and 96 the first of the space, so a seam between
        // the two would show.
        for (int x : {0, 50, 95, 96, 400, 700, 767}) {
            EXPECT_EQ(incremental.PixelAt(x, y), At(x, y)) << x << "," << y;
        }
    }
}

} // namespace
} // namespace tavik
