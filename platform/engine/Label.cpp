/*
 * Turns marked-up text into a laid-out block and draws it against the widget's box. Setters that
 * affect measuring go through Invalidate, which drops the cached layout; Layout rebuilds it on the
 * next read through Compute, by the rules of the overflow mode. In the two resizing modes
 * Invalidate lays out at once and writes the result back as the widget's size, with a flag that
 * keeps this from starting over.
 */
#include "platform/engine/Label.h"

#include "platform/engine/DrawContext.h"
#include "platform/engine/FixedTextMeasurer.h"
#include "platform/engine/Scene.h"

#include <algorithm>
#include <cmath>

namespace tavik {

namespace {
const FixedTextMeasurer DETACHED_MEASURER;
// Sizes are compared with a little room so rounding in the measurer does not shrink a text
// that fits exactly.
constexpr float FIT_TOLERANCE = 0.01f;
} // namespace

void Label::SetText(std::string utf8) {
    if (utf8 == text) {
        return;
    }
    text = std::move(utf8);
    runs = ParseMarkup(text);
    Invalidate();
}

void Label::SetFace(FontFace value) {
    if (value == face) {
        return;
    }
    face = value;
    Invalidate();
}

void Label::SetFontSize(float size) {
    size = std::max(0.0f, size);
    if (size != fontSize) {
        fontSize = size;
        Invalidate();
    }
}

void Label::SetAlignment(TextAlignment value) {
    if (value != alignment) {
        // Alignment is applied while drawing, so the cached layout stays valid and only the look
        // changes.
        alignment = value;
        InvalidateDrawing(DrawChange::Look);
    }
}

void Label::SetVerticalAlignment(VerticalAlignment value) {
    if (value != verticalAlignment) {
        verticalAlignment = value;
        InvalidateDrawing(DrawChange::Look);
    }
}

void Label::SetOverflow(LabelOverflow value) {
    overflow = value;
    Invalidate();
}

void Label::SetMinFontSize(float size) {
    minFontSize = std::max(0.0f, size);
    Invalidate();
}

const TextMeasurer& Label::CurrentMeasurer() const {
    return GetScene() != nullptr ? GetScene()->Measurer() : DETACHED_MEASURER;
}

void Label::Invalidate() {
    layout.reset();
    InvalidateDrawing(DrawChange::Look);
    if (overflow == LabelOverflow::ResizeFreely || overflow == LabelOverflow::ResizeHeight) {
        // The size follows the text now, so anchors and callers reading it see it at once.
        const TextLayout& current = Layout();
        // OnSizeChanged ignores size changes while this is set; otherwise setting the size here
        // would invalidate the layout again and recurse.
        resizing = true;
        if (overflow == LabelOverflow::ResizeFreely) {
            SetSize(current.width, current.height);
        } else {
            SetSize(Width(), current.height);
        }
        resizing = false;
    }
}

void Label::OnSizeChanged() {
    if (!resizing) {
        Invalidate();
    }
}

void Label::OnActivation(bool active) {
    Widget::OnActivation(active);
    if (active) {
        FollowMeasurer();
    }
}

void Label::FollowMeasurer() {
    // The measurer is null until the first layout, so a label that was never laid out is
    // invalidated here too.
    if (layoutMeasurer != &CurrentMeasurer()) {
        Invalidate();
    }
}

const TextLayout& Label::Layout() const {
    const TextMeasurer& measurer = CurrentMeasurer();
    if (!layout || layoutMeasurer != &measurer) {
        layout = Compute(measurer);
        layoutMeasurer = &measurer;
    }
    return *layout;
}

TextLayout Label::Compute(const TextMeasurer& measurer) const {
    switch (overflow) {
    case LabelOverflow::ResizeFreely:
        return LayOutText(runs, measurer, fontSize, 0, face);
    case LabelOverflow::ResizeHeight:
        return LayOutText(runs, measurer, fontSize, Width(), face);
    case LabelOverflow::ClampContent: {
        TextLayout result = LayOutText(runs, measurer, fontSize, Width(), face);
        // At least one line stays, however low the box. With height 100 and line height 48, 100.01
        // / 48 gives 2 lines.
        const auto fitting = static_cast<std::size_t>(
            std::max(1.0f, std::floor((Height() + FIT_TOLERANCE) / result.lineHeight)));
        if (result.lines.size() > fitting) {
            result.lines.resize(fitting);
            result.height = static_cast<float>(fitting) * result.lineHeight;
            // The widest line may be among those cut, so the width is taken again from the lines
            // left.
            result.width = 0;
            for (const TextLine& line : result.lines) {
                result.width = std::max(result.width, line.width);
            }
        }
        return result;
    }
    case LabelOverflow::ShrinkContent:
        break;
    }
    // Whole sizes downwards, as a designer would pick them; the last one tried stays even if the
    // text still does not fit.
    float size = fontSize;
    TextLayout result = LayOutText(runs, measurer, size, Width(), face);
    while (size > minFontSize &&
           (result.width > Width() + FIT_TOLERANCE || result.height > Height() + FIT_TOLERANCE)) {
        // A fractional size first drops to the whole size below it: 40.5 goes to 40, then 39. The
        // minimum ends the loop, and a minimum above the font size leaves the text at its font
        // size.
        size = std::max(minFontSize, std::ceil(size) - 1);
        result = LayOutText(runs, measurer, size, Width(), face);
    }
    return result;
}

Vec2 Label::PrintedSize() const {
    const TextLayout& current = Layout();
    return {current.width, current.height};
}

std::optional<Rect> Label::LocalCoverage() const {
    const Rect box = LocalRect();
    // Text 120 wide in a box 100 wide spans 20 too much; widening by 20 on both sides covers left,
    // centred and right alignment alike.
    const TextLayout& current = Layout();
    // Whatever the alignment, the text lies within its own size around the box.
    const float overX = std::max(0.0f, current.width - box.width);
    const float overY = std::max(0.0f, current.height - box.height);
    return Rect{box.x - overX, box.y - overY, box.width + 2 * overX, box.height + 2 * overY};
}

void Label::Draw(DrawContext& context) const {
    const TextLayout& current = Layout();
    if (current.lines.empty()) {
        return;
    }
    const Rect box = LocalRect();
    // Y grows upwards, so the block is placed by its top edge and lines go down from there.
    float top = box.MaxY();
    if (verticalAlignment == VerticalAlignment::Middle) {
        top = box.Center().y + current.height / 2;
    } else if (verticalAlignment == VerticalAlignment::Bottom) {
        top = box.MinY() + current.height;
    }
    const float alignFactor = alignment == TextAlignment::Left     ? 0.0f
                              : alignment == TextAlignment::Center ? 0.5f
                                                                   : 1.0f;
    const Color tint = context.Tint();
    for (std::size_t i = 0; i < current.lines.size(); ++i) {
        const TextLine& line = current.lines[i];
        const float lineTop = top - static_cast<float>(i) * current.lineHeight;
        // In a box 100 wide, a line of 60 starts 0, 20 or 40 in. A line wider than the box gives a
        // negative offset when centred or right-aligned.
        const float left = box.MinX() + (box.width - line.width) * alignFactor;
        for (const PlacedRun& run : line.runs) {
            // A run's y counts down from the line's top, while the rectangle starts at its lower
            // left corner, hence both subtractions.
            const Rect local{left + run.x, lineTop - run.y - run.height, run.width, run.height};
            context.AddText(run.text, local, run.fontSize, tint, face);
        }
    }
}

} // namespace tavik
