/*
 * Builds small trees of panels and sprites and checks the draw list made from them: first the
 * order of its commands, then their rectangle, colour, rotation and clip region. Commands come in
 * painting order, so a later one covers an earlier one. Positions in the tree are relative to the
 * screen's centre with y upwards, while the rectangles in the list start at the top left with y
 * downwards.
 */
#include "platform/engine/DrawListBuilder.h"

#include "platform/engine/Panel.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

class DrawListBuilderTest : public ::testing::Test {
public:
    GameClock clock;
    Scene scene{clock};

    // The default size is not zero, so that tests about order alone need not set one. Without a
    // sprite name the widget is drawn as a plain Rect.
    Sprite& AddSprite(Node& parent, std::string name, int depth, Vec2 size = {10, 10}) {
        Sprite& sprite = parent.AddChild<Sprite>(std::move(name));
        sprite.SetDepth(depth);
        sprite.SetSize(size.x, size.y);
        return sprite;
    }
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (const DrawCommand& command : scene.BuildDrawList()) {
            names.push_back(command.node->Name());
        }
        return names;
    }
};

// Ring1 (depth 1) comes before Ring0 (depth 2) although it is later in the tree. The labels share
// depth 3, so tree order decides between them.
TEST_F(DrawListBuilderTest, WidgetsOfAPanelDrawByDepthWhateverTheirNesting) {
    Panel& map = scene.Root().AddChild<Panel>("Map");
    // Two level entries: each has a ring (depth count − k) and a label (max + 1), so that
    // every label is above every ring.
    Sprite& first = AddSprite(map, "Ring0", 2);
    AddSprite(first, "Label0", 3);
    Sprite& second = AddSprite(map, "Ring1", 1);
    AddSprite(second, "Label1", 3);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Ring1", "Ring0", "Label0", "Label1"}));
}

// Depths compare only within one panel. Background at 50 stays behind PopupBody at -5 because
// Screen (0) is behind Popup (10). Inner's 60 likewise places it above Background, but does not
// lift it over Popup.
TEST_F(DrawListBuilderTest, APanelsContentIsOneBlockAtThePanelsDepth) {
    Panel& screen = scene.Root().AddChild<Panel>("Screen");
    screen.SetDepth(0);
    AddSprite(screen, "Background", 50);
    Panel& popup = scene.Root().AddChild<Panel>("Popup");
    popup.SetDepth(10);
    AddSprite(popup, "PopupBody", -5);
    Panel& inner = screen.AddChild<Panel>("Inner");
    inner.SetDepth(60);
    AddSprite(inner, "AboveBackground", 0);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Background", "AboveBackground", "PopupBody"}));
}

TEST_F(DrawListBuilderTest, EqualDepthsDrawInTreeOrderAndInactiveOnesNot) {
    AddSprite(scene.Root(), "A", 0);
    Sprite& hidden = AddSprite(scene.Root(), "Hidden", 0);
    AddSprite(scene.Root(), "B", 0);
    hidden.SetActive(false);
    AddSprite(scene.Root(), "Clear", 0).SetAlpha(0);
    EXPECT_EQ(Order(), (std::vector<std::string>{"A", "B"}));
}

// The reference overrides the widget's own depth: 100 and -100 would otherwise put Front last and
// Back first.
TEST_F(DrawListBuilderTest, DrawOrderReferencePutsAWidgetJustInFrontOrBehind) {
    AddSprite(scene.Root(), "Low", 1);
    Sprite& tips = AddSprite(scene.Root(), "Tips", 2);
    AddSprite(scene.Root(), "High", 3);
    Sprite& front = AddSprite(scene.Root(), "Front", 100);
    front.SetDrawOrderReference(&tips, +1);
    Sprite& back = AddSprite(scene.Root(), "Back", -100);
    back.SetDrawOrderReference(&tips, -1);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Low", "Back", "Tips", "Front", "High"}));
}

TEST_F(DrawListBuilderTest, ScreenRectAlphaRotationAndClipping) {
    Panel& panel = scene.Root().AddChild<Panel>("Panel");
    panel.SetSize(200, 100);
    panel.SetLocalPosition({100, 0});
    panel.SetAlpha(0.5f);
    panel.SetClipping(true);
    Sprite& box = AddSprite(panel, "Box", 0, {40, 20});
    box.SetColor({1, 0, 0, 0.8f});
    box.SetLocalPosition({10, 30});
    box.SetLocalRotation(90);
    const DrawList list = scene.BuildDrawList();
    ASSERT_EQ(list.size(), 1u);
    const DrawCommand& c = list[0];
    EXPECT_EQ(c.kind, DrawCommand::Kind::Rect);
    // World centre (110, 30) → screen (650, 930); unrotated box 40 × 20 around it.
    EXPECT_EQ(c.rect, (Rect{630, 920, 40, 20}));
    // The angle changes sign because the y axis is flipped between the scene and the screen.
    EXPECT_FLOAT_EQ(c.rotation, -90);
    // The panel's alpha multiplies the box's own: 0.8 · 0.5 = 0.4.
    EXPECT_FLOAT_EQ(c.color.a, 0.4f);
    ASSERT_TRUE(c.clip.has_value());
    // The panel's centre is at (640, 960) on screen; taking off half its size gives the corner
    // (540, 910).
    EXPECT_EQ(*c.clip, (Rect{540, 910, 200, 100}));

    box.SetLocalRotation(0);
    box.SetLocalPosition({500, 0}); // wholly outside the clip region
    EXPECT_TRUE(scene.BuildDrawList().empty());
}

TEST_F(DrawListBuilderTest, NestedClippingKeepsTheCommonPart) {
    Panel& outer = scene.Root().AddChild<Panel>("Outer");
    outer.SetSize(100, 100);
    outer.SetClipping(true);
    Panel& inner = outer.AddChild<Panel>("Inner");
    inner.SetSize(100, 100);
    inner.SetLocalPosition({50, 50});
    inner.SetClipping(true);
    AddSprite(inner, "Box", 0, {10, 10});
    const DrawList list = scene.BuildDrawList();
    ASSERT_EQ(list.size(), 1u);
    // Outer covers -50 to 50 and Inner 0 to 100 on both axes, which leaves 0 to 50 in common. The
    // box lies across the corner of that square, so it is kept and clipped, not dropped.
    EXPECT_EQ(*list[0].clip, (Rect{540, 910, 50, 50}));
}

} // namespace
} // namespace tavik
