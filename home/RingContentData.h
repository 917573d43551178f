#pragma once

#include "platform/engine/Vec2.h"

namespace tavik {

// The layout of a level entry's label: font size, label box (its width is the label's width)
// and the label's place on the entry.
struct RingContentData {
    int fontSize = 0;
    Vec2 areaSize{};
    Vec2 localPosition{};
};

} // namespace tavik
