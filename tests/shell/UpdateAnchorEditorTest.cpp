/*
 * Places widget edges on grid lines through UpdateAnchorEditor and compares the world bounds with
 * positions worked out from the grid. The editor gets its grid by screen name through a lookup
 * held by GridManager, which the fixture sets and clears. A typical test builds the grid, adds and
 * fills an editor, then advances a frame, since the anchors take effect there and not on
 * assignment.
 */
#include "shell/UpdateAnchorEditor.h"

#include "shell/AnchorOffset.h"
#include "shell/GridManager.h"
#include "tests/presentation/PresentationScene.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

using Editor = UpdateAnchorEditor;

class UpdateAnchorEditorTest : public ::testing::Test {
protected:
    UpdateAnchorEditorTest() {
        // Reads grid at call time, so the lookup can be set before Build creates the grid. Names
        // other than "Screen" give null.
        GridManager::SetScreenGridLookup(
            [this](const std::string& name) { return name == "Screen" ? grid.Get() : nullptr; });
    }
    // The lookup captures this, so it must not stay set once the fixture is gone.
    ~UpdateAnchorEditorTest() override { GridManager::SetScreenGridLookup({}); }

    void Build() {
        grid = &world.screen.AddChild<GridManager>("Grid");
        world.Frame();
    }
    Editor& VerticalEdges(int bottom, int top) {
        Editor& editor = widget.AddComponent<Editor>();
        editor.bottomAnchor = {true, bottom, Side::BOTTOM};
        editor.topAnchor = {true, top, Side::TOP};
        return editor;
    }
    float RowY(int line) const { return line * 1920.0f / grid->GetHeight() - 960; }

    testing::PresentationScene world;
    NodeRef<GridManager> grid;
    Widget& widget = world.screen.AddChild<Widget>("Holder").AddChild<Widget>("Picture");
};

TEST_F(UpdateAnchorEditorTest, TabletPullsTheVerticalIndicesOneStepTowardsZero) {
    struct Case {
        bool tablet;
        bool reduce;
        Vec2 offset;
        int bottomLine;
        int topLine;
    };
    const Case cases[] = {
        {true, true, {0, 0}, 2, 10 - 1},
        {true, false, {0, 0}, 3, 10 - 2},
        {false, true, {0, 0}, 3, 11 - 2},
        {true, true, {0, 1.7f}, 3, 10},
    };
    for (const Case& c : cases) {
        testing::PresentationScene fresh;
        if (c.tablet) {
            fresh.MakeTablet();
        }
        auto& freshGrid = fresh.screen.AddChild<GridManager>("Grid");
        GridManager::SetScreenGridLookup([&](const std::string&) { return &freshGrid; });
        auto& picture = fresh.screen.AddChild<Widget>("Picture");
        auto& editor = picture.AddComponent<Editor>();
        editor.ReduceOnTablet = c.reduce;
        editor.offset = c.offset;
        editor.bottomAnchor = {true, 3, Side::BOTTOM};
        editor.topAnchor = {true, -2, Side::TOP};
        fresh.Frame();
        const float row = 1920.0f / freshGrid.GetHeight();
        const Rect bounds = picture.WorldBounds();
        // Bottom on the line's lower side, top on its upper side (2 units thick).
        EXPECT_NEAR(bounds.MinY(), c.bottomLine * row - 960 - 1, 1e-2) << c.bottomLine;
        EXPECT_NEAR(bounds.MaxY(), c.topLine * row - 960 + 1, 1e-2) << c.topLine;
        // Reduction and offset affect the placement but are not written back to the index.
        EXPECT_EQ(editor.bottomAnchor.index, 3);
    }
}

TEST_F(UpdateAnchorEditorTest, AdvancedEdgesKeepTheirOwnOffsetsOnTheirLines) {
    Build();
    widget.LeftAnchor() = Anchor::At(0);
    // Half way across the line is its middle, so no half thickness is added: -540 + 180 + 10 =
    // -350.
    widget.LeftAnchor().relative = 0.5f;
    widget.LeftAnchor().absolute = 10;
    Editor& editor = VerticalEdges(1, 0);
    editor.leftAnchor = {true, 1, Side::LEFT};
    editor.rightAnchor = {true, -1, Side::RIGHT};
    world.Frame();
    const Rect bounds = widget.WorldBounds();
    EXPECT_NEAR(bounds.MinX(), -540 + 180 + 10, 1e-2);
    EXPECT_NEAR(bounds.MaxX(), -540 + 5 * 180 + 1, 1e-2);
    EXPECT_NEAR(bounds.MinY(), RowY(1) - 1, 1e-2);
    EXPECT_NEAR(bounds.MaxY(), RowY(11) + 1, 1e-2);
}

TEST_F(UpdateAnchorEditorTest, UnifiedAnchorPutsEveryEdgeOnOneLine) {
    Build();
    Editor& editor = widget.AddComponent<Editor>();
    editor.type = Editor::AnchorType::Unified_Vertical;
    editor.unifiedAnchor = {true, 2, Side::LEFT};
    widget.LeftAnchor() = Anchor::At(0);
    widget.LeftAnchor().absolute = -50;
    widget.RightAnchor() = Anchor::At(0);
    widget.RightAnchor().relative = 1;
    widget.RightAnchor().absolute = 50;
    world.Frame();
    const Rect bounds = widget.WorldBounds();
    EXPECT_NEAR(bounds.Center().x, -540 + 2 * 180, 1e-2);
    EXPECT_NEAR(bounds.width, 102, 1e-2);
    EXPECT_NEAR(bounds.height, 1920, 1e-2);
}

TEST_F(UpdateAnchorEditorTest, AppliesOncePerActivationAndAgainWhenAsked) {
    Build();
    Editor& editor = VerticalEdges(1, 0);
    world.Frame();
    EXPECT_NEAR(widget.WorldBounds().MinY(), RowY(1) - 1, 1e-2);
    // The anchors were applied on the previous frame, so a later index change has no effect until
    // ApplyAnchors is called.
    editor.bottomAnchor.index = 4;
    world.Frame();
    EXPECT_NEAR(widget.WorldBounds().MinY(), RowY(1) - 1, 1e-2);
    editor.ApplyAnchors();
    world.Frame();
    EXPECT_NEAR(widget.WorldBounds().MinY(), RowY(4) - 1, 1e-2);
    EXPECT_EQ(editor.GetMenuName(), "Screen");
}

TEST_F(UpdateAnchorEditorTest, LineOutsideTheGridLeavesTheEdgeWithoutTarget) {
    Build();
    Editor& editor = widget.AddComponent<Editor>();
    editor.leftAnchor = {true, 40, Side::LEFT};
    world.Frame();
    EXPECT_FALSE(widget.LeftAnchor().IsSet());
}

TEST_F(UpdateAnchorEditorTest, WidgetOutsideAnyScreenIsLeftAlone) {
    Build();
    // A child of ui rather than of the screen, so the editor has no screen to take a grid from.
    auto& loose = world.ui.AddChild<Widget>("Loose");
    loose.SetLocalPosition({7, 7});
    Editor& editor = loose.AddComponent<Editor>();
    editor.leftAnchor = {true, 1, Side::LEFT};
    world.Frame();
    EXPECT_FALSE(loose.HasAnchors());
    EXPECT_EQ(loose.LocalPosition(), (Vec2{7, 7}));
}

TEST_F(UpdateAnchorEditorTest, PhoneOffsetsShiftTheEditorsIndicesOnce) {
    Build();
    Editor& editor = VerticalEdges(1, 0);
    editor.leftAnchor = {true, 0, Side::LEFT};
    auto& phone = widget.AddComponent<AnchorOffset>();
    phone.leftAnchorOffset = -1;
    phone.bottomAnchorOffset = 2;
    world.Frame();
    EXPECT_EQ(editor.leftAnchor.index, -1);
    EXPECT_EQ(editor.bottomAnchor.index, 3);
    EXPECT_EQ(editor.topAnchor.index, 0);
    // Applied before the anchors: the bottom edge is on line 3.
    EXPECT_NEAR(widget.WorldBounds().MinY(), RowY(3) - 1, 1e-2);
    // Reactivation must not add the offset again, or the bottom index would go from 3 to 5.
    world.screen.SetActive(false);
    world.screen.SetActive(true);
    world.Frame();
    EXPECT_EQ(editor.bottomAnchor.index, 3);
}

TEST(AnchorOffsetOnTablet, LeavesTheIndicesAsTheyAre) {
    testing::PresentationScene world;
    world.MakeTablet();
    auto& picture = world.screen.AddChild<Widget>("Picture");
    auto& editor = picture.AddComponent<Editor>();
    editor.leftAnchor.index = 2;
    // If it were applied here, the index would become 2 + 3 = 5.
    picture.AddComponent<AnchorOffset>().leftAnchorOffset = 3;
    world.Frame();
    EXPECT_EQ(editor.leftAnchor.index, 2);
}

} // namespace
} // namespace tavik
