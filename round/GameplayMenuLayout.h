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
    // Places the bonus buttons that the round's pattern shows, evenly across the bar.
    static void PlaceBonusButtons(GameplayMenu& menu);

    // World y of a horizontal grid line of the screen (a fraction lies between two lines);
    // world x of a vertical one. Read at every update: the lines move when the rows shrink.
    static std::function<float()> HorizontalLine(const GameplayMenu& menu, float line);
    static std::function<float()> VerticalLine(const GameplayMenu& menu, float line);
};

} // namespace tavik
