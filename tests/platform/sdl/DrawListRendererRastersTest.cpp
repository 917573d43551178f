#include "platform/GameClock.h"
#include "platform/engine/ScaleTween.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/OffscreenTarget.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace tavik {
namespace {

constexpr double FRAME = 1.0 / 60;

// A scene with one ring in the middle, drawn at full size (one pixel a logical unit).
class DrawListRendererRastersTest : public ::testing::Test {
protected:
    DrawListRendererRastersTest()
        : atlas(SvgSpriteAtlas::Load(std::filesystem::path(TAVIK_SOURCE_DIR) / "assets/sprites")),
          fonts(FindFontFile()), scene(clock) {
        scene.SetSpriteAtlas(&atlas);
        ring = &scene.Root().AddChild<Sprite>("Ring");
        ring->SetSpriteName("ring");
        ring->SetSize(300, 300);
    }

    // Pixels of the ring's square that are not the background.
    static int Drawn(const OffscreenTarget& target) {
        int count = 0;
        for (int y = 810; y < 1110; ++y) {
            for (int x = 390; x < 690; ++x) {
                count += target.PixelAt(x, y) != 0x000000ffu;
            }
        }
        return count;
    }

    static bool SamePicture(const OffscreenTarget& a, const OffscreenTarget& b) {
        for (int y = 0; y < a.Height(); y += 3) {
            for (int x = 0; x < a.Width(); x += 3) {
                if (a.PixelAt(x, y) != b.PixelAt(x, y)) {
                    return false;
                }
            }
        }
        return true;
    }

    // The scene drawn from scratch by a renderer that rasterises on the spot.
    bool MatchesAFreshDrawing(const OffscreenTarget& target) {
        OffscreenTarget fresh(1080, 1920);
        DrawListRenderer direct(atlas, fonts);
        direct.Render(fresh.Canvas(), scene.BuildDrawList());
        return SamePicture(target, fresh);
    }

    GameClock clock;
    SvgSpriteAtlas atlas;
    FontLibrary fonts;
    Scene scene;
    Sprite* ring = nullptr;
};

TEST_F(DrawListRendererRastersTest, ASpriteNotReadyIsDrawnFromTheNearestSizeThenRedrawnSharp) {
    OffscreenTarget target(1080, 1920);
    DrawListRenderer renderer(atlas, fonts);
    renderer.RasteriseInBackground(2);

    renderer.RenderChanges(target.Canvas(), scene.BuildDrawList());
    EXPECT_EQ(Drawn(target), 0) << "nothing made yet: nothing stands in, nothing waits";
    renderer.Sprites().Settle();
    // The list did not change, yet the landed picture is drawn.
    const auto& redrawn = renderer.RenderChanges(target.Canvas(), scene.BuildDrawList());
    EXPECT_FALSE(redrawn.empty());
    EXPECT_TRUE(MatchesAFreshDrawing(target));

    // Twice the size: the 300-pixel picture stands in, scaled, until the new one lands.
    ring->SetSize(600, 600);
    renderer.RenderChanges(target.Canvas(), scene.BuildDrawList());
    EXPECT_GT(Drawn(target), 300 * 300 / 2);
    EXPECT_FALSE(MatchesAFreshDrawing(target));
    EXPECT_EQ(renderer.Sprites().Pending(), 1u);
    renderer.Sprites().Settle();
    renderer.RenderChanges(target.Canvas(), scene.BuildDrawList());
    EXPECT_TRUE(MatchesAFreshDrawing(target));
}

TEST_F(DrawListRendererRastersTest, AScaleTweenIsDrawnFromOnePicture) {
    struct Case {
        const char* name;
        float from;
        float to;
        TweenStyle style;
        // Pictures made while it runs, and once it has ended and the sprite stands still.
        std::size_t during;
        std::size_t after;
    };
    const Case cases[] = {
        {"grows", 0.3f, 1.5f, TweenStyle::Once, 1, 1},
        // Shrinks from the picture it had: the smaller end gets its own sharp picture at the end.
        {"shrinks", 1.5f, 0.5f, TweenStyle::Once, 1, 2},
        {"pulses", 0.94f, 1.06f, TweenStyle::PingPong, 1, 1},
    };
    for (const Case& c : cases) {
        // A ring of its own for each case, at the same place.
        ring->Destroy();
        ring = &scene.Root().AddChild<Sprite>(c.name);
        ring->SetSpriteName("ring");
        ring->SetSize(300, 300);
        ring->SetLocalScale(c.from);
        auto& tween = ring->AddComponent<ScaleTween>(Vec2{c.from, c.from}, Vec2{c.to, c.to}, 0.5);
        tween.SetStyle(c.style);
        tween.PlayForward();
        scene.Advance(0);
        OffscreenTarget target(1080, 1920);
        DrawListRenderer renderer(atlas, fonts);
        for (int frame = 0; frame < 90 && tween.IsEnabled(); ++frame) {
            scene.Advance(FRAME);
            renderer.RenderChanges(target.Canvas(), scene.BuildDrawList());
        }
        EXPECT_EQ(renderer.Sprites().RasterisedCount(), c.during) << c.name;
        if (c.style == TweenStyle::Once) {
            EXPECT_FALSE(tween.IsEnabled()) << c.name;
            for (int frame = 0; frame < 2; ++frame) {
                scene.Advance(FRAME);
                renderer.RenderChanges(target.Canvas(), scene.BuildDrawList());
            }
            EXPECT_EQ(renderer.Sprites().RasterisedCount(), c.after) << c.name;
            EXPECT_TRUE(MatchesAFreshDrawing(target)) << c.name << ": not sharp at its end size";
        }
    }
}

} // namespace
} // namespace tavik
