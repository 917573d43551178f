/*
 * Checks the geometry of widgets: rectangle and pivot, kept aspect ratios, anchors to other
 * widgets or lines, and alpha inherited through the tree. The tests place widgets under a screen
 * panel, set anchors and then resolve them, either directly with UpdateAnchors or through a scene
 * frame. An anchor gives an edge as a fraction of its target plus an offset. Two opposite edges
 * set a size, while a single edge just moves the widget. With a kept aspect ratio one side is
 * worked out from the other.
 */
#include "platform/engine/Widget.h"

#include "platform/engine/PositionTween.h"
#include "platform/engine/Scene.h"

#include <optional>

#include <gtest/gtest.h>

namespace tavik {
namespace {

class WidgetTest : public ::testing::Test {
public:
    GameClock clock;
    Scene scene{clock};
    // A 1080 × 1920 screen panel centred on the origin.
    Widget& screen = MakeWidget(scene.Root(), "Screen", {1080, 1920});

    // Static, so it can be used to initialise a member while the fixture is still being built.
    static Widget& MakeWidget(Node& parent, std::string name, Vec2 size) {
        Widget& widget = parent.AddChild<Widget>(std::move(name));
        widget.SetSize(size.x, size.y);
        return widget;
    }
};

// A rectangle is given by its lower left corner and its size, with y pointing up. Moving the pivot
// to the top left shifts the rectangle around an unchanged position: bottom at 20 - 100 = -80. The
// corner (210, 20) itself still counts as inside.
TEST_F(WidgetTest, RectFollowsThePivot) {
    Widget& w = MakeWidget(screen, "W", {200, 100});
    w.SetLocalPosition({10, 20});
    EXPECT_EQ(w.LocalRect(), (Rect{-100, -50, 200, 100}));
    w.SetPivot({0, 1}); // top-left
    EXPECT_EQ(w.LocalRect(), (Rect{0, -100, 200, 100}));
    EXPECT_EQ(w.WorldBounds(), (Rect{10, -80, 200, 100}));
    EXPECT_TRUE(w.ContainsWorldPoint({210, 20}));
    EXPECT_FALSE(w.ContainsWorldPoint({211, 20}));
}

TEST_F(WidgetTest, KeepAspectLetsOneSideFollowTheOther) {
    Widget& w = MakeWidget(screen, "Picture", {421, 423});
    w.SetKeepAspect(KeepAspect::BasedOnHeight);
    // Setting the ratio resizes at once: the height of 423 is kept and the width becomes 2 × 423 =
    // 846.
    w.SetAspectRatio(2);
    EXPECT_FLOAT_EQ(w.Width(), 846);
    w.SetHeight(70);
    EXPECT_FLOAT_EQ(w.Width(), 140);
    w.SetWidth(116); // the ratio holds whichever side is set
    EXPECT_FLOAT_EQ(w.Height(), 58);
    w.SetKeepAspect(KeepAspect::Free);
    w.SetWidth(10);
    EXPECT_FLOAT_EQ(w.Height(), 58);
}

TEST_F(WidgetTest, FourAnchorsFillTheTargetWithOffsets) {
    Widget& panel = MakeWidget(screen, "KeyboardPanel", {10, 10});
    // The offsets go left, bottom, right, top. The width is 1080 - 20 - 20 = 1040.
    panel.SetAnchor(screen, 20, 0, -20, -1000);
    panel.BottomAnchor().absolute = -576; // the keyboard's bottom offset
    panel.UpdateAnchors();
    EXPECT_FLOAT_EQ(panel.Width(), 1040);
    // The top is at -40 and the bottom at -1536, below the screen, which gives a height of 1496
    // and a centre at -788.
    EXPECT_FLOAT_EQ(panel.Height(), (960.0f - 1000) - (-960.0f - 576));
    EXPECT_FLOAT_EQ(panel.LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(panel.LocalPosition().y, ((-960.0f - 576) + (960.0f - 1000)) / 2);
}

struct SingleEdgeCase {
    const char* name;
    int side; // 0 left, 1 right, 2 bottom, 3 top
    float relative;
    float absolute;
    Vec2 expectedPosition;
};

// WidgetTest already derives from the test base class, so just the parameter interface is added;
// TestWithParam would bring in that base a second time.
class WidgetSingleEdgeTest : public WidgetTest,
                             public ::testing::WithParamInterface<SingleEdgeCase> {};

TEST_P(WidgetSingleEdgeTest, OneEdgeMovesTheWidgetWithoutResizingIt) {
    const SingleEdgeCase& c = GetParam();
    Widget& w = MakeWidget(screen, "W", {100, 50});
    // The order has to match the numbering of the side field.
    Anchor* anchors[] = {&w.LeftAnchor(), &w.RightAnchor(), &w.BottomAnchor(), &w.TopAnchor()};
    *anchors[c.side] = Anchor::To(screen, c.relative, c.absolute);
    w.UpdateAnchors();
    EXPECT_EQ(w.LocalPosition(), c.expectedPosition);
    EXPECT_EQ(w.Size(), (Vec2{100, 50}));
}

// The pivot is in the centre, so the widget lands half its size away from the anchored edge: 50
// across, 25 up or down. "LeftOnScreenLeft" gives -540 + 10 + 50 = -480.
INSTANTIATE_TEST_SUITE_P(
    Edges, WidgetSingleEdgeTest,
    ::testing::Values(SingleEdgeCase{"LeftOnScreenLeft", 0, 0, 10, {-540 + 10 + 50, 0}},
                      SingleEdgeCase{"RightOnScreenMiddle", 1, 0.5f, 0, {-50, 0}},
                      SingleEdgeCase{"BottomOnScreenBottom", 2, 0, 0, {0, -960 + 25}},
                      SingleEdgeCase{"TopBelowScreenTop", 3, 1, -100, {0, 960 - 100 - 25}}),
    [](const auto& info) { return std::string(info.param.name); });

struct AnchoredAspectCase {
    const char* name;
    KeepAspect keep;
    float ratio;
    // An edge without a value is left unanchored.
    std::optional<float> left, right, bottom, top;
    Vec2 startSize;
    Vec2 expectedSize;
    Vec2 expectedPosition;
};

class WidgetAnchoredAspectTest : public WidgetTest,
                                 public ::testing::WithParamInterface<AnchoredAspectCase> {};

TEST_P(WidgetAnchoredAspectTest, TheFollowingSideKeepsTheRatioAndThePivotStaysBetweenItsEdges) {
    const AnchoredAspectCase& c = GetParam();
    Widget& w = MakeWidget(screen, "W", c.startSize);
    w.SetKeepAspect(c.keep);
    w.SetAspectRatio(c.ratio);
    const std::optional<float> edges[] = {c.left, c.right, c.bottom, c.top};
    Anchor* anchors[] = {&w.LeftAnchor(), &w.RightAnchor(), &w.BottomAnchor(), &w.TopAnchor()};
    for (int side = 0; side < 4; ++side) {
        if (edges[side]) {
            *anchors[side] = Anchor::At(*edges[side]);
        }
    }
    w.UpdateAnchors();
    EXPECT_EQ(w.Size(), c.expectedSize);
    EXPECT_EQ(w.LocalPosition(), c.expectedPosition);
}

// In the second case the edges -500 and 0 give a width of 500, the ratio 4 a height of 125, and
// the bottom at -960 a centre of -960 + 62.5 = -897.5. In the third case the width of 100 comes
// from SetAspectRatio, 2 × 50, and the anchors only move the widget: -540 + 50 = -490 and 860 - 25
// = 835.
INSTANTIATE_TEST_SUITE_P(
    Cases, WidgetAnchoredAspectTest,
    ::testing::Values(
        // Four edges: the height spans its edges, the width follows it and stays centred.
        AnchoredAspectCase{"HeightDrivesBetweenFourEdges",
                           KeepAspect::BasedOnHeight,
                           2,
                           -540,
                           540,
                           -860,
                           -660,
                           {10, 10},
                           {400, 200},
                           {0, -760}},
        AnchoredAspectCase{"WidthDrivesOnTwoEdgesAndABottom",
                           KeepAspect::BasedOnWidth,
                           4,
                           -500,
                           0,
                           -960,
                           std::nullopt,
                           {10, 10},
                           {500, 125},
                           {-250, -897.5f}},
        AnchoredAspectCase{"OneEdgeEachWayResizesNothing",
                           KeepAspect::BasedOnHeight,
                           2,
                           -540,
                           std::nullopt,
                           std::nullopt,
                           860,
                           {10, 50},
                           {100, 50},
                           {-490, 835}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetTest, AnchorsToGridLinesFollowTheLinesEveryFrame) {
    // Grid lines as the layout grid makes them: 2-unit-thick widgets across the screen.
    Widget& line2 = MakeWidget(screen, "Horizontal Line : 3", {1080, 2});
    Widget& line5 = MakeWidget(screen, "Horizontal Line : 6", {1080, 2});
    // The screen height is divided into 11 equal rows and measured from the bottom edge at -960.
    line2.SetLocalPosition({0, 2 * 1920.0f / 11 - 960});
    line5.SetLocalPosition({0, 5 * 1920.0f / 11 - 960});
    Widget& box = MakeWidget(screen, "Box", {10, 10});
    // The fraction 0.5 takes the middle of the 2-unit line; either of its edges would be one unit
    // off.
    box.BottomAnchor() = Anchor::To(line2, 0.5f);
    box.TopAnchor() = Anchor::To(line5, 0.5f);
    box.LeftAnchor() = Anchor::To(screen, 0);
    box.RightAnchor() = Anchor::To(screen, 1);
    scene.Advance(0.016);
    EXPECT_NEAR(box.Height(), 3 * 1920.0f / 11, 1e-3);

    auto& squeeze = line5.AddComponent<PositionTween>(line5.LocalPosition(),
                                                      line5.LocalPosition() + Vec2{0, 100}, 0.3);
    squeeze.PlayForward();
    // Tween and anchors are both settled within this one frame. The box can match the line here
    // only if anchors are resolved after the tween has moved it; the other way round it would lag
    // a frame behind.
    scene.Advance(0.3);
    EXPECT_NEAR(box.Height(), 3 * 1920.0f / 11 + 100, 1e-3) << "the widget followed the line";
}

TEST_F(WidgetTest, LineHookAndFixedAnchors) {
    float gridLine = -300;
    Widget& w = MakeWidget(screen, "W", {100, 100});
    // The function is asked again at each update, so a changed gridLine is picked up without
    // setting the anchor anew: 200 - (-300 + 5) = 495, then 200 - 5 = 195.
    w.LeftAnchor() = Anchor::Line([&gridLine] { return gridLine; }, 5);
    w.RightAnchor() = Anchor::At(200);
    w.UpdateAnchors();
    EXPECT_FLOAT_EQ(w.Width(), 495);
    gridLine = 0;
    w.UpdateAnchors();
    EXPECT_FLOAT_EQ(w.Width(), 195);
}

TEST_F(WidgetTest, AnchorsWorkInTheParentsSpaceAndCanBeCleared) {
    Widget& moved = MakeWidget(screen, "Moved", {400, 400});
    moved.SetLocalPosition({200, 0});
    moved.SetLocalScale(0.5f);
    Widget& child = MakeWidget(moved, "Child", {10, 10});
    // In the parent's units the 1080 wide screen measures 1080 / 0.5 = 2160, and its centre, 200
    // to the left of the parent, lies at -200 / 0.5 = -400.
    child.SetAnchor(screen); // the whole screen, seen from a half-scaled parent
    child.UpdateAnchors();
    EXPECT_FLOAT_EQ(child.Width(), 2160);
    EXPECT_FLOAT_EQ(child.LocalPosition().x, -400);

    child.ClearAnchors();
    EXPECT_FALSE(child.HasAnchors());
    child.SetLocalPosition({1, 2});
    scene.Advance(0.016);
    EXPECT_EQ(child.LocalPosition(), (Vec2{1, 2})) << "free to move once the anchors are cleared";
}

TEST_F(WidgetTest, AnchorsSetToUpdateOnEnableApplyWhenActivated) {
    Widget& w = MakeWidget(screen, "W", {10, 10});
    w.SetAnchorUpdate(AnchorUpdate::OnEnable);
    w.SetActive(false);
    w.SetAnchor(screen);
    scene.Advance(0.016);
    // Activation resolves the anchors immediately, with no frame in between.
    w.SetActive(true);
    EXPECT_FLOAT_EQ(w.Width(), 1080);
    // Changing an offset does not resize by itself; in this mode it waits for the next activation
    // or an explicit UpdateAnchors.
    w.RightAnchor().absolute = -80;
    scene.Advance(0.016);
    EXPECT_FLOAT_EQ(w.Width(), 1080) << "not every frame";
    w.UpdateAnchors();
    EXPECT_FLOAT_EQ(w.Width(), 1000);
}

// The edges lie 100 and 300 above the screen bottom, so the height is 200 and the ratio makes the
// width 400. The single left edge then places the centre half of that new width from -540, so the
// width has to be known before the position.
TEST_F(WidgetTest, AnchorWithKeepAspectTakesItsHeightFromTheTarget) {
    Widget& w = MakeWidget(screen, "Icon", {50, 50});
    w.SetKeepAspect(KeepAspect::BasedOnHeight);
    w.SetAspectRatio(2);
    w.BottomAnchor() = Anchor::To(screen, 0, 100);
    w.TopAnchor() = Anchor::To(screen, 0, 300);
    w.LeftAnchor() = Anchor::To(screen, 0, 0);
    w.UpdateAnchors();
    EXPECT_FLOAT_EQ(w.Height(), 200);
    EXPECT_FLOAT_EQ(w.Width(), 400);
    EXPECT_FLOAT_EQ(w.LocalPosition().x, -540 + 200);
}

TEST_F(WidgetTest, FinalAlphaMultipliesDownTheTree) {
    screen.SetAlpha(0.5f);
    Node& plain = screen.AddChild("Plain"); // not a widget: passes alpha through
    Widget& leaf = MakeWidget(plain, "Leaf", {1, 1});
    leaf.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(leaf.FinalAlpha(), 0.25f);
}

} // namespace
} // namespace tavik
