/*
 * Lays numbered lines over the parent widget's panel and tells where its rows and columns stand.
 * ForceUpdate runs CreateGrid, which settles the row count and the grid's centre, then places the
 * vertical and horizontal lines that depend on both. Start does this once, and Update once more
 * before it freezes the grid. Lines are found by number: 0 is the left or bottom edge, width or
 * height the opposite one. Shrink and ResetShrink move rows only, and positions read from
 * horizontal lines follow them.
 */
#include "shell/GridManager.h"

#include "platform/Log.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/Widget.h"
#include "services/GameInfo.h"
#include "shell/NavigationManager.h"

#include <algorithm>
#include <cmath>

namespace tavik {

namespace {

GridManager::ScreenGridLookup& InstalledLookup() {
    // Built at the first call, so a lookup can be installed even while other files' statics are
    // still being initialised.
    static GridManager::ScreenGridLookup lookup;
    return lookup;
}

// Null means either that no entry has this number or that the entry's line object is gone.
GridLine* FindLine(const std::vector<Line>& lines, int number) {
    for (const Line& line : lines) {
        if (line.index == number) {
            return line.go.Get();
        }
    }
    return nullptr;
}

// Percentages that are whole numbers up to float noise count as whole.
float SnapToWhole(float percent) {
    const float whole = std::round(percent);
    // The tolerance grows with the value: at 33 it is 0.00033, so 33.0002 becomes 33 while 33.4
    // stays as it is.
    const float tolerance = 1e-5f * std::max(1.0f, std::fabs(percent));
    return std::fabs(percent - whole) <= tolerance ? whole : percent;
}

std::pair<GridLine*, GridLine*> LinesAround(const std::vector<Line>& lines, float local,
                                            bool horizontalAxis) {
    if (lines.empty()) {
        return {nullptr, nullptr};
    }
    int k = lines.back().index;
    for (const Line& line : lines) {
        const GridLine* go = line.go.Get();
        if (go == nullptr) {
            continue;
        }
        const float at = horizontalAxis ? go->LocalPosition().x : go->LocalPosition().y;
        if (at > local) {
            k = line.index;
            break;
        }
    }
    return {FindLine(lines, k - 1), FindLine(lines, k)};
}

} // namespace

void GridManager::SetScreenGridLookup(ScreenGridLookup lookup) {
    InstalledLookup() = std::move(lookup);
}

GridManager* GridManager::ForScreen(const std::string& screenName) {
    const auto& lookup = InstalledLookup();
    // Installing an empty function goes back to the grids that NavigationManager knows.
    return lookup ? lookup(screenName) : NavigationManager::GetGridManagerStatic(screenName);
}

std::string GridManager::ScreenNameOf(const Node& node) {
    // Screens may sit at any depth under the scene's top objects: the screen is found by name.
    for (const Node* level = &node; level != nullptr && !level->IsSceneRoot();
         level = level->Parent()) {
        if (ForScreen(level->Name()) != nullptr) {
            return level->Name();
        }
    }
    // No ancestor names a screen with a grid, so the second part of the path is taken:
    // "Root/Game/Panel" gives "Game", and a path without a slash gives an empty name.
    const std::string path = node.Path();
    const auto firstSlash = path.find('/');
    if (firstSlash == std::string::npos) {
        return {};
    }
    const auto secondSlash = path.find('/', firstSlash + 1);
    return path.substr(firstSlash + 1, secondSlash == std::string::npos
                                           ? std::string::npos
                                           : secondSlash - firstSlash - 1);
}

void GridManager::Start() {
    ForceUpdate();
}

void GridManager::Update(const FrameTime&) {
    if (frozen) {
        return;
    }
    // Places the lines that Start made again, for the size the panel has by this frame. While the
    // grid is frozen, a later change of size needs a call to ForceUpdate.
    ForceUpdate();
    if (disableGridAtStart) {
        for (auto* lines : {&verticalLines, &horizontalLines}) {
            for (const Line& line : *lines) {
                if (auto* go = line.go.Get()) {
                    go->SetTextureEnabled(false);
                }
            }
        }
    }
    frozen = true;
}

// Existing lines are moved, not made again, so pointers to them stay good. Rows go back to even
// spacing, which also undoes a finished Shrink.
void GridManager::ForceUpdate() {
    CreateGrid();
    PlaceVerticalLines();
    PlaceHorizontalLines();
}

Widget* GridManager::GridPanel() const {
    return dynamic_cast<Widget*>(Parent());
}

Vec2 GridManager::PanelSize() const {
    // Without a widget as parent the size is zero, and the lines collapse onto the grid's centre.
    const Widget* panel = GridPanel();
    return panel != nullptr ? panel->Size() : Vec2{};
}

void GridManager::CreateGrid() {
    // Both lists are rebuilt together: the old lines are children of this object and go with
    // them.
    if (verticalLines.empty() || horizontalLines.empty()) {
        for (Node* child : Children()) {
            child->Destroy();
        }
        verticalLines.clear();
        horizontalLines.clear();
    }
    height =
        GameInfo::DeviceDiagonalSizeInInches() > TABLET_DIAGONAL_INCHES ? TABLET_ROWS : PHONE_ROWS;
    width = COLUMNS;
    if (const Widget* panel = GridPanel()) {
        // The line positions are counted from the panel's centre, so the grid has to stand there.
        SetLocalPosition(panel->LocalRect().Center());
    }
}

GridLine* GridManager::MakeLine(const std::string& name) {
    auto& line = AddChild<GridLine>(name);
    line.SetSpriteName(lineTemplate->sprite);
    line.SetColor(lineTemplate->color);
    line.SetDepth(lineTemplate->depth);
    return &line;
}

void GridManager::PlaceVerticalLines() {
    if (!lineTemplate) {
        Log::Error("[GridManager] No line template: the grid has no lines");
        return;
    }
    const Vec2 panel = PanelSize();
    const bool create = verticalLines.empty();
    for (int i = FIRST_LINE; i <= width + LINES_BEYOND; ++i) {
        GridLine* line =
            create ? MakeLine("Vertical Line : " + std::to_string(i + 1)) : VerticalLine(i);
        // On a later pass, a line whose object is gone is skipped and not replaced.
        if (line == nullptr) {
            continue;
        }
        if (create) {
            verticalLines.emplace_back(i, *line);
        }
        line->SetLocalPosition({i * panel.x / width - panel.x / 2, 0});
        line->SetSize(LINE_THICKNESS, panel.y);
    }
}

void GridManager::PlaceHorizontalLines() {
    if (!lineTemplate) {
        Log::Error("[GridManager] No line template: the grid has no lines");
        return;
    }
    const Vec2 panel = PanelSize();
    const bool create = horizontalLines.empty();
    // The tablet grid has one more line past its top edge than the phone grid.
    const int last = height + LINES_BEYOND + (height == TABLET_ROWS ? 1 : 0);
    for (int i = FIRST_LINE; i <= last; ++i) {
        GridLine* line =
            create ? MakeLine("Horizontal Line : " + std::to_string(i + 1)) : HorizontalLine(i);
        if (line == nullptr) {
            continue;
        }
        if (create) {
            horizontalLines.emplace_back(i, *line);
        }
        line->SetLocalPosition({0, i * panel.y / height - panel.y / 2});
        line->SetSize(panel.x, LINE_THICKNESS);
    }
}

GridLine* GridManager::VerticalLine(int number) const {
    return FindLine(verticalLines, number);
}

GridLine* GridManager::HorizontalLine(int number) const {
    return FindLine(horizontalLines, number);
}

GridLine* GridManager::GetVerticalLineFrom(Side startFrom, int index) const {
    if (verticalLines.empty()) {
        return nullptr;
    }
    switch (startFrom) {
    case Side::LEFT:
        return VerticalLine(index);
    case Side::RIGHT:
        // Index 0 is the right edge and -1 the line just inside it; positive numbers lie outside
        // the panel. TOP counts the same way below.
        return VerticalLine(width + index);
    default:
        Log::Error("Bad enum for startFrom");
        return nullptr;
    }
}

GridLine* GridManager::GetHorizontalLineFrom(Side startFrom, int index) const {
    if (horizontalLines.empty()) {
        return nullptr;
    }
    switch (startFrom) {
    case Side::BOTTOM:
        return HorizontalLine(index);
    case Side::TOP:
        return HorizontalLine(height + index);
    default:
        Log::Error("Bad enum for startFrom");
        return nullptr;
    }
}

float GridManager::GetPositionX(Vec2 to, float percent) const {
    const float p = SnapToWhole(percent);
    const int c = static_cast<int>(to.x);
    // Column c lies between lines c - 2 and c - 1, so column 2 is the first one inside the panel.
    // For column 4 with its lines at -300 and -200, 50 percent gives -250. The percentage is not
    // clamped.
    const GridLine* from = VerticalLine(c - 2);
    const GridLine* until = VerticalLine(c - 1);
    if (from == nullptr || until == nullptr) {
        Log::Error("[GridManager] No column " + std::to_string(c) + " in the grid");
        return 0;
    }
    const float a = from->WorldPosition().x;
    const float b = until->WorldPosition().x;
    return a + p * (b - a) / 100;
}

float GridManager::GetPositionY(Vec2 to, float percent) const {
    const float p = SnapToWhole(percent);
    const int c = static_cast<int>(to.y);
    const GridLine* from = HorizontalLine(c - 2);
    const GridLine* until = HorizontalLine(c - 1);
    if (from == nullptr || until == nullptr) {
        Log::Error("[GridManager] No row " + std::to_string(c) + " in the grid");
        return 0;
    }
    const float a = from->WorldPosition().y;
    const float b = until->WorldPosition().y;
    return a + p * (b - a) / 100;
}

std::pair<GridLine*, GridLine*> GridManager::GetVerticalLinesBetweenPos(Vec2 worldPosition) const {
    // The lines' positions are local to the grid, so the world point is converted first.
    return LinesAround(verticalLines, WorldToLocal(worldPosition).x, true);
}

std::pair<GridLine*, GridLine*>
GridManager::GetHorizontalLinesBetweenPos(Vec2 worldPosition) const {
    return LinesAround(horizontalLines, WorldToLocal(worldPosition).y, false);
}

float GridManager::NormalRowY(int lineNumber) const {
    const float panelHeight = PanelSize().y;
    // Has to match the formula in PlaceHorizontalLines, or ResetShrink would put the rows
    // elsewhere than a rebuild does.
    return lineNumber * panelHeight / height - panelHeight / 2;
}

void GridManager::Shrink(float percent) {
    const float panelHeight = PanelSize().y;
    // Here k counts rows down from the top edge. The top line and the lines outside the panel stay
    // where they are.
    for (int k = 1; k <= height; ++k) {
        GridLine* line = HorizontalLine(height - k);
        if (line == nullptr) {
            continue;
        }
        auto* tween = line->GetComponent<PositionTween>();
        if (tween == nullptr) {
            tween = &line->AddComponent<PositionTween>();
        }
        const Vec2 now = line->LocalPosition();
        const float y = panelHeight / 2 - k * (panelHeight / height) * (100 - percent) / 100;
        tween->SetFrom(now);
        tween->SetTo({now.x, y});
        tween->SetDuration(SHRINK_DURATION);
        tween->SetDelay(0);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void GridManager::ResetShrink() {
    for (int k = 1; k <= height; ++k) {
        GridLine* line = HorizontalLine(height - k);
        if (line == nullptr) {
            continue;
        }
        // A squeeze still under way would carry the line off again.
        if (auto* tween = line->GetComponent<PositionTween>()) {
            tween->SetEnabled(false);
        }
        line->SetLocalPosition({line->LocalPosition().x, NormalRowY(height - k)});
    }
}

} // namespace tavik
