#pragma once

#include "platform/engine/Panel.h"

namespace tavik {

class GridManager;

// A display element over the screens that is not a screen itself but has a layout grid.
class Overlay : public Panel {
public:
    explicit Overlay(std::string name = {}) : Panel(std::move(name)) {}

    // The element's layout grid, when it has one.
    GridManager* gridManager = nullptr;
};

} // namespace tavik
