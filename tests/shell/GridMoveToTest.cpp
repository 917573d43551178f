/*
 * Checks moves that carry an object from one grid cell to another through its PositionTween. The
 * fixture makes its grid known under the name "Screen", and MakeMover builds an object with a
 * tween and a GridMoveTo on it. Tests set the target cell and options, call Execute and step the
 * clock past the end. The last test drives the same move through a Sequencer.
 */
#include "shell/GridMoveTo.h"

#include "platform/engine/PositionTween.h"
#include "platform/engine/ScaleTween.h"
#include "presentation/Sequencer.h"
#include "shell/GridManager.h"
#include "tests/presentation/PresentationScene.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

// On the 1080 by 1920 screen the six columns are 180 wide and the eleven rows about 174.5 high.
constexpr float COLUMN = 1080.0f / 6;
constexpr float ROW = 1920.0f / 11;

// Left edge of column c (cells are numbered from 2: cell c spans lines c − 2 and c − 1).
float CellLeft(int c) {
    // Column 2 starts at -540, the left edge of the screen, and column 5 at -540 + 3 * 180 = 0.
    return -540 + (c - 2) * COLUMN;
}
float CellBottom(int r) {
    return -960 + (r - 2) * ROW;
}

class GridMoveToTest : public ::testing::Test {
protected:
    GridMoveToTest() {
        // The lookup has to stand before a mover is made, because a GridMoveTo already holds its
        // grid when it has just been added. It is static and captures this fixture, so the
        // destructor clears it.
        GridManager::SetScreenGridLookup(
            [this](const std::string& name) { return name == "Screen" ? &grid : nullptr; });
        world.Frame();
    }
    ~GridMoveToTest() override { GridManager::SetScreenGridLookup({}); }

    GridMoveTo& MakeMover(Node& parent, Vec2 at, double delay = 0) {
        auto& mover = parent.AddChild<Widget>("Mover");
        mover.SetLocalPosition(at);
        auto& tween = mover.AddComponent<PositionTween>();
        // The delay is set before GridMoveTo is added, since that component takes its own delay
        // from the tween on creation.
        tween.SetDelay(delay);
        return mover.AddComponent<GridMoveTo>(tween);
    }

    testing::PresentationScene world;
    GridManager& grid = world.screen.AddChild<GridManager>("Grid");
};

TEST_F(GridMoveToTest, MoveKeepsTheObjectsPlaceInsideItsCell) {
    // A quarter into cell (2, 3).
    GridMoveTo& move = MakeMover(world.screen, {CellLeft(2) + COLUMN / 4, CellBottom(3) + ROW / 4});
    EXPECT_EQ(move.myGridManager.Get(), &grid);
    const Vec2 percent = move.CurrentPercent();
    EXPECT_NEAR(percent.x, 25, 1e-3);
    EXPECT_NEAR(percent.y, 25, 1e-3);
    // Three columns right and four rows up: x goes from -495 to 45 and y from about -741.8 to
    // -43.6, still a quarter into the cell.
    move.to = {5, 7};
    move.Execute(AnimationCurve::Linear(), 0.5);
    world.Step(0.25);
    const Vec2 halfway = move.Owner().LocalPosition();
    EXPECT_GT(halfway.x, CellLeft(2) + COLUMN / 4);
    world.Step(0.26);
    EXPECT_NEAR(move.Owner().LocalPosition().x, CellLeft(5) + COLUMN / 4, 1e-2);
    EXPECT_NEAR(move.Owner().LocalPosition().y, CellBottom(7) + ROW / 4, 1e-2);

    // The reversed move leads back to the place where Execute began.
    move.ExecuteReversed(AnimationCurve::Linear(), 0.5);
    world.Step(0.51);
    EXPECT_NEAR(move.Owner().LocalPosition().x, CellLeft(2) + COLUMN / 4, 1e-2);
}

TEST_F(GridMoveToTest, ForcedPercentAndMoveTypePickTheCoordinatesThatChange) {
    struct Case {
        GridMoveType type;
        Vec2 expected;
    };
    const Vec2 start{10, 20};
    const Case cases[] = {
        {GridMoveType::BOTH, {CellLeft(3), CellBottom(4) + ROW}},
        {GridMoveType::HORIZONTALLY, {CellLeft(3), start.y}},
        {GridMoveType::VERTICALLY, {start.x, CellBottom(4) + ROW}},
    };
    for (const Case& c : cases) {
        // A new mover for each case, so that every move starts from the same place.
        GridMoveTo& move = MakeMover(world.screen, start);
        // Fractions of the target cell are dropped, leaving cell (3, 4). The forced percentages
        // then pick its left edge, x = -360, and its top edge, y = -436.4, whatever the object's
        // place in its first cell.
        move.to = {3.7f, 4.2f};
        move.moveType = c.type;
        move.useForcePercent = true;
        move.forcePercent = {0, 100};
        move.Execute(AnimationCurve::Linear(), 0.2);
        world.Step(0.25);
        EXPECT_NEAR(move.Owner().LocalPosition().x, c.expected.x, 1e-2);
        EXPECT_NEAR(move.Owner().LocalPosition().y, c.expected.y, 1e-2);
        move.Owner().Destroy();
        world.Frame();
    }
}

TEST_F(GridMoveToTest, HorizontalMoveKeepsItsYUnderAScaledParent) {
    auto& holder = world.screen.AddChild<Widget>("Holder");
    // Under a scale of 2, a local y of 30 stands 60 units from the holder's origin. A y carried
    // over without the scale would show up as a changed local value.
    holder.SetLocalScale(2);
    holder.AddComponent<ScaleTween>(Vec2{1, 1}, Vec2{2, 2}, 0.1);
    GridMoveTo& move = MakeMover(holder, {15, 30});
    move.to = {4, 9};
    move.moveType = GridMoveType::HORIZONTALLY;
    move.Execute(AnimationCurve::Linear(), 0.2);
    world.Step(0.25);
    EXPECT_FLOAT_EQ(move.Owner().LocalPosition().y, 30);
    EXPECT_NE(move.Owner().LocalPosition().x, 15);
}

TEST_F(GridMoveToTest, MoveWaitsTheTweensDelayOnce) {
    GridMoveTo& move = MakeMover(world.screen, {0, 0}, 0.3);
    EXPECT_DOUBLE_EQ(move.delay, 0.3);
    move.to = {2, 2};
    move.useForcePercent = true;
    move.Execute(AnimationCurve::Linear(), 0.1);
    // With the 0.3 s delay and the 0.1 s move, the object rests at 0.29 s and has arrived by 0.41
    // s. A delay counted twice would still hold it then.
    world.Step(0.29);
    EXPECT_EQ(move.Owner().LocalPosition(), (Vec2{0, 0}));
    world.Step(0.12);
    EXPECT_NEAR(move.Owner().LocalPosition().x, CellLeft(2), 1e-2);
}

TEST_F(GridMoveToTest, ObjectOutsideAnyRegisteredScreenDoesNotMove) {
    auto& elsewhere = world.ui.AddChild<Widget>("Elsewhere");
    GridMoveTo& move = MakeMover(elsewhere, {5, 5});
    // The lookup knows no grid for this object's screen, so the move has none and Execute leaves
    // the object alone.
    EXPECT_FALSE(move.myGridManager);
    move.to = {4, 4};
    move.Execute(AnimationCurve::Linear(), 0.1);
    world.Step(0.2);
    EXPECT_EQ(move.Owner().LocalPosition(), (Vec2{5, 5}));
}

TEST_F(GridMoveToTest, SequenceStepRunsTheGridMoveAndWaitsForItsTween) {
    GridMoveTo& move = MakeMover(world.screen, {CellLeft(2), CellBottom(2)});
    move.to = {3, 2};
    move.moveType = GridMoveType::HORIZONTALLY;
    // The cast holds because MakeMover gave the move a PositionTween.
    static_cast<PositionTween*>(move.myTween)->SetDuration(0.4);
    AnimationSequence sequence;
    sequence.animationsToRun.emplace_back(nullptr, &move, AnimationCurve::Linear(), 0.4);
    auto& sequencer =
        world.screen.AddComponent<Sequencer>(SequencerType::ANIMATION, std::move(sequence));
    EXPECT_DOUBLE_EQ(sequencer.duration, 0.4);
    sequencer.RunSequence();
    world.Step(0.39);
    EXPECT_TRUE(sequencer.IsRunning());
    world.Step(0.03);
    EXPECT_FALSE(sequencer.IsRunning());
    world.Step(0.05);
    EXPECT_NEAR(move.Owner().LocalPosition().x, CellLeft(3), 1e-2);
    // Running the sequence a second time plays the move backwards, from column 3 to column 2.
    sequencer.RunSequence();
    world.Step(0.45);
    EXPECT_NEAR(move.Owner().LocalPosition().x, CellLeft(2), 1e-2);
}

} // namespace
} // namespace tavik
