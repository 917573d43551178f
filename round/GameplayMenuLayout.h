#pragma once

#include <functional>
#include <string>

namespace tavik {

class GameplayMenu;

// The round screen's widgets on its layout grid, from the top: the bar with the close button
// and the round's title, the question card, the gauge beside the ring area, the letter boxes,
// the answer and more-rings buttons, the bonus bar; and the keyboard hanging under the grid's
// bottom line, which comes into view when the rows shrink.
class GameplayMenuLayout {
public:
    static void Build(GameplayMenu& menu);
    // Places the hint banner under the question card, or in its place while it is empty.
    static void PlaceHint(GameplayMenu& menu, bool underCard);
    // Places the bonus buttons that the round's pattern shows, evenly across the bar.
    static void PlaceBonusButtons(GameplayMenu& menu);

    // A horizontal line counted from the bottom edge (0), or from the top edge (0, and negative
    // below it): phones have one row more than tablets, and the top of the screen must not
    // move with it.
    struct Row {
        float line = 0;
        bool fromTop = false;
    };
    static constexpr Row Bottom(float line) { return {line, false}; }
    static constexpr Row Top(float line) { return {line, true}; }

    // World y of a horizontal grid line of the screen (a fraction lies between two lines);
    // world x of a vertical one. Read at every update: the lines move when the rows shrink.
    static std::function<float()> HorizontalLine(const GameplayMenu& menu, Row row);
    static std::function<float()> VerticalLine(const GameplayMenu& menu, float line);
    // Where a widget's edge on `row` stands: the grid line, except that the rows counted from
    // the top move down together by what the top bar lacks of its least height, so the close
    // button keeps its size while the keyboard squeezes the rows.
    static std::function<float()> RowLine(const GameplayMenu& menu, Row row);
};

} // namespace tavik
