/*
 * Checks what size a sprite takes from its atlas picture and which rectangles it draws when
 * simple, sliced, tiled, filled or nameless. The tests set a size and type, build the draw list
 * and compare each piece's place in the sprite with the part of the picture it shows. Places count
 * y from the bottom, parts of the picture from the top.
 */
#include "platform/engine/Sprite.h"

#include "platform/engine/MemorySpriteAtlas.h"
#include "platform/engine/Scene.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

class SpriteTest : public ::testing::Test {
public:
    MemorySpriteAtlas atlas;
    GameClock clock;
    Scene scene{clock};
    Sprite& sprite = scene.Root().AddChild<Sprite>("Sprite");

    void SetUp() override {
        // A 100 × 60 picture with borders of 20 on the left, 30 on the right and 10 at the top and
        // bottom.
        atlas.Add("button", {{100, 60}, {20, 30, 10, 10}, {}});
        atlas.Add("icon_jaugebonus_clef", {{35, 70}, {}, {5, 5, 0, 0}});
        scene.SetSpriteAtlas(&atlas);
    }
    // Rects drawn, in the sprite's own space (the sprite sits at the origin with pivot 0, 0).
    std::vector<std::pair<Rect, Rect>> Pieces() {
        std::vector<std::pair<Rect, Rect>> pieces;
        for (const DrawCommand& c : scene.BuildDrawList()) {
            // Screen y grows downwards, so MaxY is the lower edge and the converted point is the
            // piece's bottom-left corner.
            const Vec2 world = scene.ScreenToWorld({c.rect.x, c.rect.MaxY()});
            pieces.push_back({{world.x, world.y, c.rect.width, c.rect.height}, c.source});
        }
        return pieces;
    }
};

TEST_F(SpriteTest, NaturalSizeAndSourceAspect) {
    sprite.SetSpriteName("icon_jaugebonus_clef");
    EXPECT_EQ(sprite.NaturalSize(), (Vec2{35, 70}));
    // The 5 units of padding on each side count here, giving 35 + 5 + 5 = 45, though the natural
    // size leaves them out.
    EXPECT_FLOAT_EQ(sprite.SourceAspect(), 45.0f / 70);
    sprite.MakePixelPerfect();
    EXPECT_EQ(sprite.Size(), (Vec2{35, 70}));
    sprite.SetSpriteName("unknown");
    EXPECT_EQ(sprite.NaturalSize(), (Vec2{}));
    sprite.MakePixelPerfect();
    EXPECT_EQ(sprite.Size(), (Vec2{35, 70})) << "unknown sprites keep their size";
}

TEST_F(SpriteTest, SimpleStretchesTheWholePicture) {
    sprite.SetSpriteName("button");
    sprite.SetPivot({0, 0});
    sprite.SetSize(300, 90);
    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].first, (Rect{0, 0, 300, 90}));
    EXPECT_EQ(pieces[0].second, (Rect{0, 0, 100, 60}));
}

TEST_F(SpriteTest, SlicedKeepsCornersAtNaturalSize) {
    sprite.SetSpriteName("button");
    sprite.SetType(SpriteType::Sliced);
    sprite.SetPivot({0, 0});
    sprite.SetSize(300, 90);
    const auto pieces = Pieces();
    // Pieces run from left to right in rows from the bottom up: 0 is the bottom-left corner, 4 the
    // middle, 8 the top-right. The middle is 300 - 20 - 30 = 250 wide and 90 - 10 - 10 = 70 high.
    ASSERT_EQ(pieces.size(), 9u);
    // Bottom-left corner: 20 wide, 10 high; from the picture's bottom-left 20 × 10.
    EXPECT_EQ(pieces[0].first, (Rect{0, 0, 20, 10}));
    EXPECT_EQ(pieces[0].second, (Rect{0, 50, 20, 10}));
    // Middle: stretched between the borders.
    EXPECT_EQ(pieces[4].first, (Rect{20, 10, 250, 70}));
    EXPECT_EQ(pieces[4].second, (Rect{20, 10, 50, 40}));
    // Top-right corner.
    EXPECT_EQ(pieces[8].first, (Rect{270, 80, 30, 10}));
    EXPECT_EQ(pieces[8].second, (Rect{70, 0, 30, 10}));

    sprite.SetFillCenter(false);
    EXPECT_EQ(Pieces().size(), 8u);
    sprite.SetSize(25, 90); // narrower than both side borders: they shrink together
    // The side borders need 20 + 30 = 50 but have 25, so both are halved and the left one becomes
    // 10. The height has room enough, so it keeps its 10.
    EXPECT_EQ(Pieces()[0].first, (Rect{0, 0, 10, 10}));
}

TEST_F(SpriteTest, TiledRepeatsAtNaturalSizeAndCutsTheLastTile) {
    sprite.SetSpriteName("icon_jaugebonus_clef");
    sprite.SetType(SpriteType::Tiled);
    sprite.SetPivot({0, 0});
    sprite.SetSize(70, 70); // two keys
    auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[1].first, (Rect{35, 0, 35, 70}));
    sprite.SetSize(50, 70);
    pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[1].first, (Rect{35, 0, 15, 70}));
    // The picture is cut to the same 15 units as the tile, so the last tile is not squeezed.
    EXPECT_EQ(pieces[1].second, (Rect{0, 0, 15, 70}));
}

TEST_F(SpriteTest, FilledShowsItsShareFromOneSide) {
    sprite.SetSpriteName("button");
    sprite.SetType(SpriteType::Filled);
    sprite.SetPivot({0, 0});
    sprite.SetSize(200, 60);
    sprite.SetFillAmount(0.25f);
    EXPECT_EQ(Pieces()[0].first, (Rect{0, 0, 50, 60}));
    EXPECT_EQ(Pieces()[0].second, (Rect{0, 0, 25, 60}));
    sprite.SetFillDirection(FillDirection::Vertical);
    EXPECT_EQ(Pieces()[0].first, (Rect{0, 0, 200, 15}));
    // A quarter of 60 is 15, and the bottom part starts at 60 - 15 = 45 when counted from the top.
    EXPECT_EQ(Pieces()[0].second, (Rect{0, 45, 100, 15})) << "the picture's bottom part";
    sprite.SetFillAmount(2);
    EXPECT_FLOAT_EQ(sprite.FillAmount(), 1);
    sprite.SetFillAmount(0);
    // With nothing to fill, no command is made at all, rather than one of zero size.
    EXPECT_TRUE(Pieces().empty());
}

TEST_F(SpriteTest, NoNameDrawsAPlainRectangle) {
    sprite.SetColor({0, 1, 0, 1});
    const DrawList list = scene.BuildDrawList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].kind, DrawCommand::Kind::Rect);
    EXPECT_EQ(list[0].color, (Color{0, 1, 0, 1}));
}

} // namespace
} // namespace tavik
