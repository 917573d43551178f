#pragma once

// Stand-in for the effects service until it is merged; removed then.

#include "platform/engine/Widget.h"

#include <string>

namespace tavik {

struct FXManager {
    enum class Side {
        TOP,
        TOP_RIGHT,
        RIGHT,
        BOTTOM_RIGHT,
        BOTTOM,
        BOTTOM_LEFT,
        LEFT,
        TOP_LEFT,
        CENTER
    };
    enum class RenderQueueMode { InFront = 1, Behind = -1 };
    static Widget* LaunchFXStatic(const std::string&, Widget&, Side, bool, RenderQueueMode,
                                  const Widget*) {
        return nullptr;
    }
    static void StopFXStatic(Widget*, bool) {}
};

} // namespace tavik
