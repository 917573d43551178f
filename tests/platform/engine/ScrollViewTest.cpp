/*
 * Checks how a scroll view places its content when set by code, dragged, released with speed or
 * scrolled by the wheel. Pointer events go in through the scene in screen coordinates, and the
 * tests read the content's local position after the next Advance. With 2000 units of travel, the
 * content's y is 1000 - 2000 × the normalized position.
 */
#include "platform/engine/ScrollView.h"

#include "platform/engine/Button.h"
#include "platform/engine/Scene.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

// A 400 × 1000 view centred on the screen, with 3000-high content: 2000 units of travel.
class ScrollViewTest : public ::testing::Test {
public:
    GameClock clock;
    Scene scene{clock};
    ScrollView& view = scene.Root().AddChild<ScrollView>("LevelScrollList");
    Widget& content = view.AddChild<Widget>("Packs");
    std::vector<float> positions;

    void SetUp() override {
        view.SetSize(400, 1000);
        content.SetSize(400, 3000);
        view.SetContent(&content);
        view.SetNormalizedPosition(0);
        // Added after the starting position is set, so that positions holds only what a test
        // causes.
        view.OnScrolled().Add(this, [this](float p) { positions.push_back(p); });
    }
    Vec2 At(float worldY) const { return scene.WorldToScreen({0, worldY}); }
};

TEST_F(ScrollViewTest, NormalizedPositionRunsFromTheBottomEndToTheTopEnd) {
    EXPECT_FLOAT_EQ(content.LocalPosition().y, 1000) << "content's bottom on the view's bottom";
    view.SetNormalizedPosition(1);
    EXPECT_FLOAT_EQ(content.LocalPosition().y, -1000);
    // 1000 - 2000 × 0.25 = 500.
    view.SetNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(content.LocalPosition().y, 500);
    EXPECT_EQ(positions, (std::vector<float>{1, 0.25f}));
    view.SetNormalizedPosition(7);
    EXPECT_FLOAT_EQ(view.NormalizedPosition(), 1);
}

TEST_F(ScrollViewTest, DraggingMovesTheContentAndStopsAtTheEnds) {
    scene.PointerDown(At(0));
    scene.PointerMove(At(-100)); // drag down: the content goes down, the position up
    scene.Advance(0.016);
    EXPECT_FLOAT_EQ(content.LocalPosition().y, 900);
    // 100 of the 2000 units: 0.05.
    EXPECT_FLOAT_EQ(view.NormalizedPosition(), 0.05f);
    scene.PointerMove(At(500)); // back up past the bottom end: clamped
    scene.PointerUp(At(500));
    scene.Advance(0.016);
    EXPECT_FLOAT_EQ(content.LocalPosition().y, 1000);
}

TEST_F(ScrollViewTest, ADragStartedOnAButtonCancelsItsPressButASmallWobbleDoesNot) {
    int presses = 0;
    Button& entry = content.AddChild<Button>("Entry");
    // The content starts at y 1000, so -1000 inside it is world height 0, where the pointer goes
    // down.
    entry.SetLocalPosition({0, -1000}); // at the view's centre
    entry.OnPress().Add(this, [&] { ++presses; });
    scene.PointerDown(At(0));
    // Five units are too few to become a drag: the press still counts and the content stays where
    // it was.
    scene.PointerMove(At(-5));
    scene.PointerUp(At(-5));
    scene.Advance(0.016);
    EXPECT_EQ(presses, 1);
    EXPECT_FLOAT_EQ(content.LocalPosition().y, 1000);

    scene.PointerDown(At(0));
    scene.PointerMove(At(-200));
    scene.PointerUp(At(-200));
    scene.Advance(0.016);
    EXPECT_EQ(presses, 1);
    EXPECT_NE(entry.State(), ButtonState::Pressed);
    EXPECT_FLOAT_EQ(content.LocalPosition().y, 800);
}

TEST_F(ScrollViewTest, AReleasedDragGlidesAndSlowsDown) {
    scene.PointerDown(At(0));
    // Lets a frame pass with the pointer held still, so the move that follows belongs to a frame
    // of its own.
    scene.Advance(0.1);
    scene.PointerMove(At(-100));
    scene.Advance(0.1); // 100 units in 0.1 s of real time: 1000 units per second
    scene.PointerUp(At(-100));
    scene.Advance(0.1);
    const float afterRelease = content.LocalPosition().y;
    EXPECT_LT(afterRelease, 900);
    scene.Advance(0.1);
    const float step = afterRelease - content.LocalPosition().y;
    EXPECT_GT(step, 0);
    // 900 - afterRelease is the way covered in the first frame after release, so the second must
    // be shorter.
    EXPECT_LT(step, 900 - afterRelease) << "each step shorter than the one before";
    for (int i = 0; i < 100; ++i) {
        scene.Advance(0.1);
    }
    EXPECT_FALSE(view.IsMoving());
}

TEST_F(ScrollViewTest, WheelScrollsTheViewUnderThePointer) {
    scene.PointerWheel(At(0), 300);
    // The view covers heights -500 to 500. If this event counted, the content would end at 700
    // instead of 1000.
    scene.PointerWheel(At(700), -300); // outside the view
    scene.Advance(0.016);
    EXPECT_FLOAT_EQ(content.LocalPosition().y, 1000) << "already at the bottom end";
    view.SetNormalizedPosition(0.5f);
    scene.PointerWheel(At(0), -300);
    scene.Advance(0.016);
    // From y 0 at the halfway position, the wheel's -300 moves the content by as many units.
    EXPECT_FLOAT_EQ(content.LocalPosition().y, -300);
}

} // namespace
} // namespace tavik
