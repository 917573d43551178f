#pragma once

#include "platform/engine/TextLayout.h"
#include "platform/engine/TextMarkup.h"
#include "platform/engine/Widget.h"

#include <optional>
#include <string>

namespace tavik {

class TextMeasurer;

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// What a label does with text that does not fit its rectangle:
//   ShrinkContent  wraps at its width and lowers the font size until the text fits width × height;
//   ClampContent   wraps at its width and leaves out the lines below its height;
//   ResizeFreely   takes the size of the text, on one line per '\n';
//   ResizeHeight   wraps at its width and takes the height of the text.
enum class LabelOverflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };

// Text on the screen: UTF-8 with "[sup]…[/sup]" superscript markup, drawn in the widget's colour.
// Sizes come from the scene's text measurer.
class Label : public Widget {
public:
    explicit Label(std::string name = {}) : Widget(std::move(name)) {}

    const std::string& Text() const { return text; }
    void SetText(std::string utf8);
    // The text as parsed: runs of plain and superscript text.
    const std::vector<TextRun>& Runs() const { return runs; }

    // The face set-up chose for the text: the display face in bold unless it says otherwise.
    FontFace Face() const { return face; }
    void SetFace(FontFace value);

    float FontSize() const { return fontSize; }
    void SetFontSize(float size);
    TextAlignment Alignment() const { return alignment; }
    void SetAlignment(TextAlignment value);
    VerticalAlignment GetVerticalAlignment() const { return verticalAlignment; }
    void SetVerticalAlignment(VerticalAlignment value);
    LabelOverflow Overflow() const { return overflow; }
    void SetOverflow(LabelOverflow value);
    // The smallest size shrinking goes down to.
    float MinFontSize() const { return minFontSize; }
    void SetMinFontSize(float size);

    // The text laid out as it is drawn (after shrinking or clamping).
    const TextLayout& Layout() const;
    // The font size drawn: FontSize(), or less when shrunk to fit.
    float PrintedFontSize() const { return Layout().fontSize; }
    // Width and height of the laid-out text.
    Vec2 PrintedSize() const;

    void Draw(DrawContext& context) const override;
    // Its rectangle and the text, which may run out of it.
    std::optional<Rect> LocalCoverage() const override;

protected:
    void OnSizeChanged() override;
    void OnActivation(bool active) override;

private:
    friend class Scene;

    // Lays the text out again when the scene's measurer is not the one it was laid out with.
    void FollowMeasurer();
    const TextMeasurer& CurrentMeasurer() const;
    void Invalidate();
    TextLayout Compute(const TextMeasurer& measurer) const;

    std::string text;
    std::vector<TextRun> runs;
    FontFace face = DISPLAY_BOLD_FACE;
    float fontSize = 40;
    float minFontSize = 1;
    TextAlignment alignment = TextAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    LabelOverflow overflow = LabelOverflow::ShrinkContent;

    mutable std::optional<TextLayout> layout;
    mutable const TextMeasurer* layoutMeasurer = nullptr;
    bool resizing = false;
};

} // namespace tavik
