#pragma once

#include "presentation/AnimationToRun.h"
#include "presentation/UpdateAnchorEditor.h"

namespace tavik {

class Menu;
class Widget;

// How the shell's screens come in and where they sit on their layout grid.
namespace shellstyle {

// A step of an opening sequence: the widget fades in from `from` to its alpha over `seconds`.
AnimationToRun FadeInStep(Widget& widget, double seconds, float from = 0);
// A step of an opening sequence: the widget grows from `from` times its size to full size,
// overshooting a little on the way.
AnimationToRun GrowStep(Widget& widget, double seconds, float from);
// The screen's opening: the steps run one after the other each time it opens.
void SetOpening(Menu& screen, std::vector<AnimationToRun> steps);
// Rewinds the opening so it plays from its start (a screen opening again).
void RewindOpening(Menu& screen);

// A grid line an edge goes on: counted from the screen's bottom or top edge (from the top the
// index is 0 or less).
struct GridRow {
    Side from = Side::BOTTOM;
    int index = 0;
};
inline GridRow RowFromBottom(int index) {
    return {Side::BOTTOM, index};
}
inline GridRow RowFromTop(int index) {
    return {Side::TOP, index};
}

// Lays the widget's bottom and top edges on rows of its screen's grid; it keeps its width. Until
// the grid is there (or on a screen without one) it stays where it was put, so a slot is given
// the place and size it takes on a phone, and its content is anchored to the slot.
UpdateAnchorEditor& LayOnRows(Widget& widget, GridRow bottom, GridRow top);

} // namespace shellstyle

} // namespace tavik
