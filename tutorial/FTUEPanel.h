#pragma once

#include "platform/engine/Widget.h"

namespace tavik {

class Button;
class Label;

// The face of one explanation panel: its text and, on the panels the player closes, its button.
class FTUEPanel : public Widget {
public:
    using Widget::Widget;

    Label* FTUETitle = nullptr;
    Label* FTUELabel = nullptr;
    Button* FTUEButton = nullptr;
};

} // namespace tavik
