#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Node.h"
#include "platform/engine/Vec2.h"
#include "shell/Line.h"
#include "shell/Side.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavik {

class Widget;

// What every grid line is made from.
struct GridLineTemplate {
    std::string sprite;
    Color color = Color::FromBytes(60, 136, 189, 160);
    int depth = 100;
};

// The layout grid of one screen or overlay: invisible lines spanning the screen's panel (the
// grid's parent widget; the grid sits at its centre), 6 columns across and 11 rows down (10 on a
// device whose diagonal is above 6.5 inches), with lines continuing 10 beyond the left and bottom
// edges and 8 (9 at the top of a tablet) beyond the right and top ones. Widgets anchor to lines
// and move from cell to cell, so moving lines moves the layout (Shrink makes room for the
// keyboard).
//
// Vertical line i sits at x = i·W/6 − W/2 (line 0 the left edge, 6 the right one); horizontal
// line i at y = i·H/rows − H/2 (0 the bottom edge, rows the top one), in the grid's space.
//
// The grid is built when it starts and built again on its first frame (the panel has its size
// by then); then it freezes: only Shrink, ResetShrink and ForceUpdate move lines afterwards.
class GridManager : public Node {
public:
    static constexpr int COLUMNS = 6;
    static constexpr int PHONE_ROWS = 11;
    static constexpr int TABLET_ROWS = 10;
    static constexpr int FIRST_LINE = -10;
    static constexpr int LINES_BEYOND = 8;
    static constexpr double TABLET_DIAGONAL_INCHES = 6.5;
    static constexpr double SHRINK_DURATION = 0.3;
    static constexpr float LINE_THICKNESS = 2;

    // The screen size last seen by the scene tools, and their rebuild requests.
    int screenWidth = 0;
    int screenHeight = 0;
    bool needToUpdateGridWidth = false;
    bool needToUpdateGridHeight = false;
    // Columns and rows; set on every build.
    int width = COLUMNS;
    int height = PHONE_ROWS;
    // Absent: an error is logged and no line is placed.
    std::optional<GridLineTemplate> lineTemplate = GridLineTemplate{};
    // Hide the lines' textures once built (they keep working as anchors).
    bool disableGridAtStart = true;
    // In creation order, that is by increasing index.
    std::vector<Line> verticalLines;
    std::vector<Line> horizontalLines;

    explicit GridManager(std::string name = "Grid") : Node(std::move(name)) {}

    int Width() const { return width; }
    void SetWidth(int value) { width = value; }
    int Height() const { return height; }
    void SetHeight(int value) { height = value; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }

    // Builds and places the lines again.
    void ForceUpdate();

    // LEFT: the vertical line numbered index; RIGHT: the one numbered width + index (0 is the
    // right edge, -1 one column inside it). Another side logs "Bad enum for startFrom". nullptr
    // when there is no such line.
    GridLine* GetVerticalLineFrom(Side startFrom, int index) const;
    // BOTTOM: the horizontal line numbered index; TOP: the one numbered height + index.
    GridLine* GetHorizontalLineFrom(Side startFrom, int index) const;

    // World x (or y) of the point at `percent` (0..100) inside cell `to`: cell c (the integer
    // part of to.x, or of to.y) spans from line c − 2 to line c − 1. 0, with an error line, for a
    // cell outside the grid.
    float GetPositionX(Vec2 to, float percent) const;
    float GetPositionY(Vec2 to, float percent) const;

    // The lines (k − 1, k) around a world position, where k is the first line (in list order)
    // beyond it, or the last line when none is; nullptr for a missing line.
    std::pair<GridLine*, GridLine*> GetVerticalLinesBetweenPos(Vec2 worldPosition) const;
    std::pair<GridLine*, GridLine*> GetHorizontalLinesBetweenPos(Vec2 worldPosition) const;

    // Squeezes the rows towards the top edge by `percent` over 0.3 s of game time (0 spreads
    // them back): horizontal lines 0 .. rows − 1 move, the top edge and the lines outside stay.
    void Shrink(float percent);
    // Puts the rows back at once.
    void ResetShrink();

    // --- Finding the grid of a screen ---------------------------------------------------------

    using ScreenGridLookup = std::function<GridManager*(const std::string& screenName)>;
    // Replaces the navigation's lookup of a screen's grid (tests); an empty function restores
    // it.
    static void SetScreenGridLookup(ScreenGridLookup lookup);
    // The grid of the named screen or overlay (NavigationManager::GetGridManagerStatic);
    // nullptr when there is none.
    static GridManager* ForScreen(const std::string& screenName);
    // The screen or overlay a node belongs to: its nearest ancestor (or itself) whose name has a
    // grid; when none has, the second name of its path in the scene. Empty when neither exists.
    static std::string ScreenNameOf(const Node& node);

protected:
    void Start() override;
    void Update(const FrameTime& time) override;

private:
    void CreateGrid();
    void PlaceVerticalLines();
    void PlaceHorizontalLines();
    Widget* GridPanel() const;
    Vec2 PanelSize() const;
    float NormalRowY(int lineNumber) const;
    GridLine* VerticalLine(int number) const;
    GridLine* HorizontalLine(int number) const;
    GridLine* MakeLine(const std::string& name);

    bool frozen = false;
};

} // namespace tavik
