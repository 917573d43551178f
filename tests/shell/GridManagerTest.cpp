/*
 * Checks the layout grid: where its lines stand, how they are looked up, how cells turn into
 * positions, how the rows squeeze, and which grid belongs to which screen. The grid places its
 * lines in its first frame and then keeps them until ForceUpdate, so the tests prepare the screen
 * before that frame. Lines are numbered from 0 at the left and bottom edges, with negative numbers
 * before them, while cells are numbered from 2. The screen name tests replace a static lookup or
 * register a menu with the navigation.
 */
#include "shell/GridManager.h"

#include "platform/LogCapture.h"
#include "shell/Menu.h"
#include "shell/NavigationManager.h"
#include "tests/presentation/PresentationScene.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

constexpr float W = 1080;
constexpr float H = 1920;

class GridManagerTest : public ::testing::Test {
protected:
    // Runs the first frame, in which the grid reads the screen and places its lines. Changes to
    // the screen's size, its place or the tablet mode must come before this call, and a test that
    // changes the grid itself before that frame adds its own.
    GridManager& AddGrid() {
        auto& grid = world.screen.AddChild<GridManager>("Grid");
        world.Frame();
        return grid;
    }
    // The number must be that of an existing line, -10 to 19 here, since the lookup gives null for
    // others and the result is dereferenced.
    float LineY(const GridManager& grid, int number) const {
        return grid.GetHorizontalLineFrom(Side::BOTTOM, number)->LocalPosition().y;
    }

    testing::PresentationScene world;
};

TEST_F(GridManagerTest, PhoneGridHasElevenRowsAndLinesBeyondTheEdges) {
    const GridManager& grid = AddGrid();
    EXPECT_EQ(grid.GetWidth(), 6);
    EXPECT_EQ(grid.GetHeight(), 11);
    ASSERT_EQ(grid.verticalLines.size(), 25u);
    EXPECT_EQ(grid.verticalLines.front().index, -10);
    EXPECT_EQ(grid.verticalLines.back().index, 14);
    ASSERT_EQ(grid.horizontalLines.size(), 30u);
    EXPECT_EQ(grid.horizontalLines.back().index, 19);

    EXPECT_FLOAT_EQ(grid.GetVerticalLineFrom(Side::LEFT, 0)->LocalPosition().x, -W / 2);
    EXPECT_FLOAT_EQ(grid.GetVerticalLineFrom(Side::LEFT, 6)->LocalPosition().x, W / 2);
    EXPECT_FLOAT_EQ(LineY(grid, 0), -H / 2);
    EXPECT_FLOAT_EQ(LineY(grid, 11), H / 2);
    EXPECT_EQ(grid.GetHorizontalLineFrom(Side::TOP, 0),
              grid.GetHorizontalLineFrom(Side::BOTTOM, 11));

    const GridLine* line = grid.GetVerticalLineFrom(Side::LEFT, 2);
    // The name carries the index plus one, so index 2 is named 3 and index -10 is named -9.
    EXPECT_EQ(line->Name(), "Vertical Line : 3");
    EXPECT_EQ(line->Size(), (Vec2{2, H}));
    EXPECT_EQ(grid.GetHorizontalLineFrom(Side::BOTTOM, -10)->Name(), "Horizontal Line : -9");
    EXPECT_EQ(grid.GetHorizontalLineFrom(Side::BOTTOM, 3)->Size(), (Vec2{W, 2}));
}

TEST_F(GridManagerTest, TabletGridHasTenRowsAndTheSameLastLine) {
    world.MakeTablet();
    const GridManager& grid = AddGrid();
    EXPECT_EQ(grid.GetHeight(), 10);
    // One row less than on the phone, yet the last index is still 19: nine lines stand above the
    // top edge instead of eight.
    EXPECT_EQ(grid.horizontalLines.back().index, 19);
    EXPECT_FLOAT_EQ(LineY(grid, 10), H / 2);
    EXPECT_EQ(grid.GetHorizontalLineFrom(Side::TOP, 0),
              grid.GetHorizontalLineFrom(Side::BOTTOM, 10));
}

TEST_F(GridManagerTest, LinesAreLookedUpFromEitherSide) {
    const GridManager& grid = AddGrid();
    struct Case {
        Side side;
        int index;
        bool vertical;
        int expected;
    };
    // From the right or the top, the index is added to that edge's line: RIGHT -1 is 6 - 1 = 5 and
    // TOP -2 is 11 - 2 = 9. Negative numbers therefore lead into the screen and positive ones out
    // of it.
    const Case cases[] = {
        {Side::LEFT, 0, true, 0},   {Side::LEFT, -3, true, -3}, {Side::RIGHT, 0, true, 6},
        {Side::RIGHT, -1, true, 5}, {Side::RIGHT, 8, true, 14}, {Side::BOTTOM, 2, false, 2},
        {Side::TOP, -2, false, 9},  {Side::TOP, 8, false, 19},
    };
    for (const Case& c : cases) {
        const GridLine* line = c.vertical ? grid.GetVerticalLineFrom(c.side, c.index)
                                          : grid.GetHorizontalLineFrom(c.side, c.index);
        ASSERT_NE(line, nullptr) << c.index;
        const auto& lines = c.vertical ? grid.verticalLines : grid.horizontalLines;
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [&](const Line& l) { return l.go.Get() == line; });
        EXPECT_EQ(found->index, c.expected) << c.index;
    }
    // 6 + 9 = 15 is past the last vertical line, 14, so there is nothing to return.
    EXPECT_EQ(grid.GetVerticalLineFrom(Side::RIGHT, 9), nullptr);
}

TEST_F(GridManagerTest, SideOfTheOtherAxisIsRefused) {
    const GridManager& grid = AddGrid();
    LogCapture log;
    // A side of the wrong axis gives null and logs one error per call.
    EXPECT_EQ(grid.GetVerticalLineFrom(Side::TOP, 1), nullptr);
    EXPECT_EQ(grid.GetHorizontalLineFrom(Side::LEFT, 1), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"Bad enum for startFrom", "Bad enum for startFrom"}));
}

TEST_F(GridManagerTest, CellPositionsInterpolateBetweenTheCellsLines) {
    // Moving the screen shows that the cell positions include its offset, unlike the lines' local
    // positions.
    world.screen.SetLocalPosition({100, -50});
    const GridManager& grid = AddGrid();
    const float column = W / 6;
    const float row = H / 11;
    // Cell 3 spans lines 1 and 2.
    EXPECT_FLOAT_EQ(grid.GetPositionX({3, 1}, 50), 100 - W / 2 + 1.5f * column);
    EXPECT_FLOAT_EQ(grid.GetPositionX({3.9f, 1}, 0), 100 - W / 2 + column);
    EXPECT_FLOAT_EQ(grid.GetPositionX({3, 1}, 100.000001f), 100 - W / 2 + 2 * column);
    EXPECT_FLOAT_EQ(grid.GetPositionY({1, 2}, 25), -50 - H / 2 + 0.25f * row);
    EXPECT_FLOAT_EQ(grid.GetPositionY({1, 13}, 50), -50 - H / 2 + 11.5f * row);
}

TEST_F(GridManagerTest, LinesAroundAPositionAreTheFirstBeyondItAndTheOneBefore) {
    world.screen.SetLocalPosition({200, 0});
    const GridManager& grid = AddGrid();
    const float column = W / 6;
    const auto [a, b] = grid.GetVerticalLinesBetweenPos({200 - W / 2 + 2.5f * column, 0});
    EXPECT_EQ(a, grid.GetVerticalLineFrom(Side::LEFT, 2));
    EXPECT_EQ(b, grid.GetVerticalLineFrom(Side::LEFT, 3));
    // Beyond the last line: the last two lines.
    const auto [c, d] = grid.GetVerticalLinesBetweenPos({1e6f, 0});
    EXPECT_EQ(c, grid.GetVerticalLineFrom(Side::LEFT, 13));
    EXPECT_EQ(d, grid.GetVerticalLineFrom(Side::LEFT, 14));
    const auto [e, f] = grid.GetHorizontalLinesBetweenPos({0, 1});
    EXPECT_EQ(e, grid.GetHorizontalLineFrom(Side::BOTTOM, 5));
    EXPECT_EQ(f, grid.GetHorizontalLineFrom(Side::BOTTOM, 6));
}

TEST_F(GridManagerTest, ShrinkSqueezesTheRowsTowardsTheTopInAThirdOfASecond) {
    GridManager& grid = AddGrid();
    // The argument is the percentage taken off the full height: 30 leaves rows of 0.7 * 1920 / 11
    // = 122.2 units.
    grid.Shrink(30);
    world.Step(0.15);
    EXPECT_GT(LineY(grid, 0), -H / 2);
    EXPECT_LT(LineY(grid, 0), H / 2 - 0.7f * H);
    world.Step(0.16);
    EXPECT_NEAR(LineY(grid, 10), H / 2 - 0.7f * H / 11, 1e-3);
    EXPECT_NEAR(LineY(grid, 0), H / 2 - 0.7f * H, 1e-3);
    EXPECT_NEAR(LineY(grid, 5), H / 2 - 6 * 0.7f * H / 11, 1e-3);
    // The top edge and the lines outside the rows stay.
    EXPECT_FLOAT_EQ(LineY(grid, 11), H / 2);
    EXPECT_FLOAT_EQ(LineY(grid, -1), -H / 2 - H / 11);

    // The percentage applies to the full height and not to the current one, so 0 brings back the
    // original rows, again over time.
    grid.Shrink(0);
    world.Step(0.31);
    for (int n = 0; n <= 11; ++n) {
        EXPECT_NEAR(LineY(grid, n), n * H / 11 - H / 2, 1e-3) << n;
    }
}

TEST_F(GridManagerTest, ResetShrinkPutsTheRowsBackAtOnceEvenMidSqueeze) {
    GridManager& grid = AddGrid();
    grid.Shrink(50);
    world.Step(0.1);
    grid.ResetShrink();
    // The wait is as long as a whole squeeze, so an animation left running after the reset would
    // have moved the lines by now.
    world.Step(0.3);
    for (int n = 0; n <= 11; ++n) {
        EXPECT_FLOAT_EQ(LineY(grid, n), n * H / 11 - H / 2) << n;
    }
}

TEST_F(GridManagerTest, FirstFrameRefreshFollowsThePanelThenTheGridFreezes) {
    auto& grid = world.screen.AddChild<GridManager>("Grid");
    // The panel is resized before the first frame: the refresh picks the size up.
    world.screen.SetSize(900, 1600);
    world.Frame();
    EXPECT_FLOAT_EQ(grid.GetVerticalLineFrom(Side::RIGHT, 0)->LocalPosition().x, 450);
    EXPECT_FALSE(grid.GetVerticalLineFrom(Side::LEFT, 0)->TextureEnabled());
    world.screen.SetSize(600, 600);
    world.Frame();
    EXPECT_FLOAT_EQ(grid.GetVerticalLineFrom(Side::RIGHT, 0)->LocalPosition().x, 450);
    grid.ForceUpdate();
    EXPECT_FLOAT_EQ(grid.GetVerticalLineFrom(Side::RIGHT, 0)->LocalPosition().x, 300);
    // The 25 vertical and 30 horizontal lines are still the only children: ForceUpdate does not
    // add a second set.
    EXPECT_EQ(grid.ChildCount(), 55u);
}

TEST_F(GridManagerTest, LinesStayVisibleWhenTheSceneSaysSo) {
    auto& grid = world.screen.AddChild<GridManager>("Grid");
    // Must be set before the first frame, after which the lines of a default grid are already
    // hidden.
    grid.disableGridAtStart = false;
    world.Frame();
    EXPECT_TRUE(grid.GetHorizontalLineFrom(Side::BOTTOM, 4)->TextureEnabled());
}

TEST_F(GridManagerTest, MissingLineTemplateLogsAndPlacesNothing) {
    auto& grid = world.screen.AddChild<GridManager>("Grid");
    // Without a template the first frame logs an error and leaves the line lists empty, and
    // lookups then answer null.
    grid.lineTemplate.reset();
    LogCapture log;
    world.Frame();
    EXPECT_TRUE(grid.verticalLines.empty());
    EXPECT_EQ(grid.ChildCount(), 0u);
    EXPECT_FALSE(log.Texts(LogLevel::Error).empty());
    EXPECT_EQ(grid.GetVerticalLineFrom(Side::LEFT, 0), nullptr);
}

TEST(GridScreenName, IsTheNearestAncestorWithAGridElseTheSecondNameOfThePath) {
    testing::PresentationScene world;
    auto& deep = world.screen.AddChild<Node>("Panel").AddChild<Node>("Button");
    // No ancestor has a grid here, so the name is the second on the path, just below the UI node.
    // The UI node itself has no second name and gives an empty one.
    EXPECT_EQ(GridManager::ScreenNameOf(deep), "Screen");
    EXPECT_EQ(GridManager::ScreenNameOf(world.screen), "Screen");
    EXPECT_EQ(GridManager::ScreenNameOf(world.ui), "");

    auto& nested = world.screen.AddChild<Widget>("Popup").AddChild<Node>("Text");
    auto& grid = world.screen.AddChild<GridManager>("Grid");
    GridManager::SetScreenGridLookup(
        [&](const std::string& name) { return name == "Popup" ? &grid : nullptr; });
    EXPECT_EQ(GridManager::ScreenNameOf(nested), "Popup");
    EXPECT_EQ(GridManager::ScreenNameOf(deep), "Screen");
    // The lookup is static and refers to locals of this test, so it must be cleared before they
    // go.
    GridManager::SetScreenGridLookup({});
}

TEST(GridScreenName, ScreensGridIsTheOneTheNavigationKnows) {
    testing::PresentationScene world;
    auto& navigation = world.scene.Root().AddChild<NavigationManager>("NavigationManager");
    auto& screen = world.ui.AddChild<Menu>("RulesMenu");
    auto& grid = screen.AddChild<GridManager>("Grid");
    screen.gridManager = &grid;
    navigation.RegisterMenu("RulesMenu", screen);
    const auto& button = screen.AddChild<Widget>("Panel").AddChild<Widget>("Play");
    EXPECT_EQ(GridManager::ScreenNameOf(button), "RulesMenu");
    // The name leads to the registered menu, and the menu's gridManager to the grid. "Screen" was
    // not registered and has none.
    EXPECT_EQ(GridManager::ForScreen("RulesMenu"), &grid);
    EXPECT_EQ(GridManager::ForScreen("Screen"), nullptr);
}

} // namespace
} // namespace tavik
