#pragma once

#include <string>

namespace tavik {

class AlphaTween;
class PopupOpeningAnimation;
class Widget;

// One explanation panel of the tutorial layer: its name, the panel object, the fade it comes and
// goes with, and, for the panels that open as popups, their opening and the widget their
// sparkles fill.
struct FTUEOverlayStep {
    std::string name;
    Widget* panel = nullptr;
    AlphaTween* tween = nullptr;
    PopupOpeningAnimation* opening = nullptr;
    Widget* effect = nullptr;
};

} // namespace tavik
