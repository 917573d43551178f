#pragma once

#include "presentation/AnimationToRun.h"

namespace tavik {

class Menu;
class Widget;

// How the shell's screens come in.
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

} // namespace shellstyle

} // namespace tavik
