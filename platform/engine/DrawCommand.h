#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/FontFace.h"
#include "platform/engine/Rect.h"

#include <optional>
#include <string>
#include <vector>

namespace tavik {

class Node;

// One thing to draw, in screen space (origin top-left, y down, UI units). The renderer draws the
// commands in list order; each is a rectangle turned by `rotation` around its centre.
struct DrawCommand {
    enum class Kind {
        Rect,   // a plain filled rectangle of `color`
        Sprite, // the `source` region of sprite `sprite`, stretched over `rect`, tinted by `color`
        Text,   // `text` (one line, one style) at the top-left of `rect`, `fontSize` units high
    };

    Kind kind = Kind::Rect;
    // The widget that drew it (for tests, the headless driver and debugging).
    const Node* node = nullptr;
    Rect rect;
    // Degrees clockwise on screen.
    float rotation = 0;
    // Final colour: the widget's colour with every ancestor widget's alpha multiplied in.
    Color color;
    // Drawing is limited to this screen rectangle (clipping panels), when set.
    std::optional<Rect> clip;
    // Rect: where the window is wider or taller than the UI space, the edges that reach the
    // space's border carry on into the bars beside it (backdrops and dimming layers).
    bool fillsLetterbox = false;

    // Sprite: its name in the atlas, and the region drawn in the sprite's natural units
    // (origin top-left of the picture); a zero-size region means the whole picture (the atlas
    // did not know the sprite's size).
    std::string sprite;
    Rect source;

    // Text: the characters and their size in screen units; superscript runs are smaller and
    // raised already (the rect says where).
    std::string text;
    float fontSize = 0;
    FontFace face;
};

using DrawList = std::vector<DrawCommand>;

} // namespace tavik
