#pragma once

#include "tutorial/FTUEOverlayStep.h"

#include <vector>

namespace tavik {

class Button;
class Menu;

// The widgets of the tutorial layer: one explanation panel per name, in the game's popup style
// (a framed card with the mascot, a title, the explanation, an arrow towards what it explains and,
// when the player closes it, a button), and the control that leaves the tutorial.
namespace FTUEOverlayLayout {

// Every panel, inactive, in the order the layer keeps them.
std::vector<FTUEOverlayStep> BuildPanels(Menu& overlay);
Button& BuildLeaveButton(Menu& overlay);

} // namespace FTUEOverlayLayout

} // namespace tavik
