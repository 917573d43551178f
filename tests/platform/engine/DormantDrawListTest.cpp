/*
 * Builds a draw list for a subtree that the scene itself does not draw, and checks that its
 * sprites come out with the size they would have on screen. The scene's ordinary list is checked
 * first, to show that the subtree really is hidden.
 */
#include "platform/engine/DormantDrawList.h"

#include "platform/GameClock.h"
#include "platform/engine/MemorySpriteAtlas.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace tavik {
namespace {

TEST(DormantDrawListTest, HiddenScreensDrawAsIfShownAtTheirSize) {
    GameClock clock;
    Scene scene(clock);
    MemorySpriteAtlas atlas;
    atlas.Add("ring", {{100, 100}, {}, {}});
    scene.SetSpriteAtlas(&atlas);
    Node& screens = scene.Root().AddChild<Node>("Screens");
    auto& hidden = screens.AddChild<Sprite>("Hidden");
    hidden.SetLocalScale(0.5f);
    // The screen is hidden twice over, by zero alpha and by being inactive, and the dormant list
    // must see past both.
    hidden.SetAlpha(0);
    auto& ring = hidden.AddChild<Sprite>("Ring");
    ring.SetSpriteName("ring");
    ring.SetSize(300, 200);
    hidden.SetActive(false);
    auto& gone = screens.AddChild<Sprite>("Gone");
    gone.SetSpriteName("ring");
    gone.SetSize(50, 50);
    // Destroyed nodes are not merely hidden: the count of one sprite at the end proves that this
    // one is left out.
    gone.Destroy();
    scene.Advance(0);

    EXPECT_TRUE(scene.BuildDrawList().empty());
    const DrawList dormant = BuildDormantDrawList(scene, screens);
    const auto drawn = std::find_if(dormant.begin(), dormant.end(), [](const DrawCommand& c) {
        return c.kind == DrawCommand::Kind::Sprite;
    });
    ASSERT_NE(drawn, dormant.end());
    EXPECT_EQ(drawn->sprite, "ring");
    EXPECT_EQ(drawn->node, &ring);
    // The screen's scale applies: 300 · 0.5 = 150 and 200 · 0.5 = 100.
    EXPECT_FLOAT_EQ(drawn->rect.width, 150);
    EXPECT_FLOAT_EQ(drawn->rect.height, 100);
    EXPECT_EQ(
        std::count_if(dormant.begin(), dormant.end(),
                      [](const DrawCommand& c) { return c.kind == DrawCommand::Kind::Sprite; }),
        1);
}

} // namespace
} // namespace tavik
