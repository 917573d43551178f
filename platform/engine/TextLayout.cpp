/*
 * Breaks styled runs into lines that fit a width. LayOutText joins the runs' texts, walks the
 * breaks found in the result and decides for each stretch whether it still fits the current line.
 * LineBuilder maps byte ranges of the joined text back to their runs, measures them and gathers
 * the line until EndLine moves it into the layout. The builder holds references to the runs, the
 * joined text and the measurer, so all three must outlive it.
 */
#include "platform/engine/TextLayout.h"

#include "platform/engine/LineBreaks.h"
#include "platform/engine/TextMeasurer.h"

#include <algorithm>

namespace tavik {

namespace {

// The runs' texts end to end, so that breaks are found across style changes ("3" + superscript
// "e" stay together), with where each run starts.
struct JoinedText {
    std::string text;
    std::vector<std::size_t> runStarts;
};

JoinedText Join(const std::vector<TextRun>& runs) {
    JoinedText joined;
    for (const TextRun& run : runs) {
        // Taken before the text is added, so runs "3" and "e" start at 0 and 1.
        joined.runStarts.push_back(joined.text.size());
        joined.text += run.text;
    }
    return joined;
}

// Spaces and line-break characters are never drawn at a line's end.
bool IsHanging(char c) {
    return c == ' ' || c == '\n' || c == '\r';
}

class LineBuilder {
public:
    LineBuilder(const std::vector<TextRun>& runs, const JoinedText& joined,
                const TextMeasurer& measurer, float fontSize, FontFace face)
        : runs(runs), joined(joined), measurer(measurer), fontSize(fontSize), face(face),
          lineHeight(measurer.LineHeight(fontSize, face)) {}

    float LineHeight() const { return lineHeight; }
    bool LineEmpty() const { return line.runs.empty(); }
    float LineWidth() const { return line.width; }

    // Width of the bytes [begin, end) of the joined text, each run's part at its own size.
    float Width(std::size_t begin, std::size_t end) const {
        float width = 0;
        ForEachPart(begin, end, [&](const TextRun& run, std::size_t from, std::size_t to) {
            width += measurer.Width(std::string_view(joined.text).substr(from, to - from),
                                    SizeOf(run.superscript), face);
        });
        return width;
    }

    void Append(std::size_t begin, std::size_t end) {
        ForEachPart(begin, end, [&](const TextRun& run, std::size_t from, std::size_t to) {
            AppendPart(joined.text.substr(from, to - from), run.superscript);
        });
    }

    // Also accepts a line with no runs, which is how blank lines enter the layout. The reset
    // leaves the builder ready for the next line.
    void EndLine(TextLayout& layout) {
        layout.width = std::max(layout.width, line.width);
        layout.lines.push_back(std::move(line));
        line = {};
    }

private:
    float SizeOf(bool superscript) const {
        return superscript ? fontSize * SUPERSCRIPT_SCALE : fontSize;
    }

    // Visits the part of each run that lies in [begin, end), moving begin forward as it goes. For
    // runs "12" and "e", the range [1, 3) gives "2", then "e". Empty runs and empty ranges visit
    // nothing.
    template <typename Visit>
    void ForEachPart(std::size_t begin, std::size_t end, Visit&& visit) const {
        for (std::size_t i = 0; i < runs.size() && begin < end; ++i) {
            const std::size_t runEnd = joined.runStarts[i] + runs[i].text.size();
            if (runEnd <= begin) {
                continue;
            }
            const std::size_t to = std::min(end, runEnd);
            visit(runs[i], begin, to);
            begin = to;
        }
    }

    void AppendPart(std::string text, bool superscript) {
        const float width = measurer.Width(text, SizeOf(superscript), face);
        // A piece in the style of the last run extends it, so several words of one style form one
        // run.
        if (!line.runs.empty() && line.runs.back().superscript == superscript) {
            PlacedRun& last = line.runs.back();
            last.text += text;
            last.width += width;
        } else {
            const float size = SizeOf(superscript);
            // The run's x is the line's width before this piece is added, so the width must grow
            // only afterwards.
            line.runs.push_back({std::move(text), line.width, 0, width,
                                 superscript ? measurer.LineHeight(size, face) : lineHeight, size,
                                 superscript});
        }
        line.width += width;
    }

    const std::vector<TextRun>& runs;
    const JoinedText& joined;
    const TextMeasurer& measurer;
    float fontSize;
    FontFace face;
    float lineHeight;
    TextLine line;
};

} // namespace

TextLayout LayOutText(const std::vector<TextRun>& runs, const TextMeasurer& measurer,
                      float fontSize, float maxWidth, FontFace face) {
    TextLayout layout;
    layout.fontSize = fontSize;
    layout.face = face;
    const JoinedText joined = Join(runs);
    LineBuilder builder(runs, joined, measurer, fontSize, face);
    layout.lineHeight = builder.LineHeight();

    // Each stretch between two breaks is placed whole; the spaces ending it hang: they count
    // only when more text follows on the same line, and a line's leading spaces are dropped.
    std::size_t start = 0;
    // The spaces after the last placed content, held back until it is known whether more text
    // joins them on the line.
    std::size_t spacesBegin = 0;
    std::size_t spacesEnd = 0;
    for (const LineBreak& lineBreak : FindLineBreaks(joined.text)) {
        std::size_t contentEnd = lineBreak.offset;
        while (contentEnd > start && IsHanging(joined.text[contentEnd - 1])) {
            --contentEnd;
        }
        // A stretch of spaces alone places nothing; it only extends the held-back range through
        // spacesEnd.
        if (contentEnd > start) {
            if (!builder.LineEmpty()) {
                const float needed = builder.LineWidth() + builder.Width(spacesBegin, spacesEnd) +
                                     builder.Width(start, contentEnd);
                // With maxWidth 100, a line of 60, a space of 5 and a word of 40 need 105, so the
                // word starts a new line and the space is dropped. The first content on a line
                // skips this test, and the 0.001 forgives rounding.
                if (maxWidth > 0 && needed > maxWidth + 0.001f) {
                    builder.EndLine(layout);
                } else {
                    builder.Append(spacesBegin, spacesEnd);
                }
            }
            builder.Append(start, contentEnd);
            spacesBegin = contentEnd;
        }
        spacesEnd = lineBreak.offset;
        if (lineBreak.mandatory) {
            builder.EndLine(layout);
            // Empties the held-back range, so spaces before a forced break are not carried into
            // the next line.
            spacesBegin = spacesEnd;
        }
        start = lineBreak.offset;
    }
    // Runs even for empty text, so the layout has at least one line.
    builder.EndLine(layout);
    // Empty lines between breaks still take their height.
    layout.height = static_cast<float>(layout.lines.size()) * layout.lineHeight;
    // Text that is empty or only spaces takes no height, unlike a blank line among others.
    if (layout.lines.size() == 1 && layout.lines[0].runs.empty()) {
        layout.height = 0;
    }
    return layout;
}

} // namespace tavik
