#pragma once

#include "platform/engine/FontFace.h"
#include "platform/engine/TextMarkup.h"

#include <string>
#include <vector>

namespace tavik {

class TextMeasurer;

// One piece of laid-out text: a single line's stretch of one style.
struct PlacedRun {
    std::string text;
    // Offset of the run's box from the top-left of its line, in UI units, y down.
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float fontSize = 0;
    bool superscript = false;
};

struct TextLine {
    std::vector<PlacedRun> runs;
    float width = 0;
};

// Text broken into lines: at each '\n', and where a line would pass maxWidth, at the last place
// the line breaking rules allow (FindLineBreaks).
struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0;
    float height = 0;
    float lineHeight = 0;
    float fontSize = 0;
    FontFace face;
};

// Superscript runs are this much smaller than the text around them and sit at the top of the line.
inline constexpr float SUPERSCRIPT_SCALE = 0.6f;

// Lays out runs at a font size. maxWidth <= 0 breaks only at '\n'. A word wider than maxWidth
// gets a line of its own (and makes the layout wider than maxWidth).
TextLayout LayOutText(const std::vector<TextRun>& runs, const TextMeasurer& measurer,
                      float fontSize, float maxWidth, FontFace face = {});

} // namespace tavik
