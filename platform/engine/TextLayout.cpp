#include "platform/engine/TextLayout.h"

#include "platform/engine/TextMeasurer.h"

#include <algorithm>

namespace tavik {

namespace {

// A stretch of one style inside a word.
struct Part {
    std::string text;
    bool superscript = false;
};

// What the text is made of once split: words (maybe of several styles, as "3" + superscript
// "e"), the spaces between them, and line breaks.
struct Token {
    enum class Kind { Word, Space, Break };
    Kind kind = Kind::Word;
    std::vector<Part> parts;
};

std::vector<Token> Tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    const auto wordToken = [&tokens]() -> Token& {
        if (tokens.empty() || tokens.back().kind != Token::Kind::Word) {
            tokens.push_back({Token::Kind::Word, {}});
        }
        return tokens.back();
    };
    for (const TextRun& run : runs) {
        // Spaces and line breaks are ASCII, so splitting on their bytes keeps characters whole.
        std::size_t start = 0;
        for (std::size_t i = 0; i <= run.text.size(); ++i) {
            const bool end = i == run.text.size();
            const char c = end ? '\0' : run.text[i];
            if (!end && c != ' ' && c != '\n') {
                continue;
            }
            if (i > start) {
                Token& word = wordToken();
                if (!word.parts.empty() && word.parts.back().superscript == run.superscript) {
                    word.parts.back().text += run.text.substr(start, i - start);
                } else {
                    word.parts.push_back({run.text.substr(start, i - start), run.superscript});
                }
            }
            if (!end) {
                tokens.push_back({c == ' ' ? Token::Kind::Space : Token::Kind::Break,
                                  {{std::string(1, c), run.superscript}}});
            }
            start = i + 1;
        }
    }
    return tokens;
}

class LineBuilder {
public:
    LineBuilder(const TextMeasurer& measurer, float fontSize)
        : measurer(measurer), fontSize(fontSize), lineHeight(measurer.LineHeight(fontSize)) {}

    float PartWidth(const Part& part) const {
        return measurer.Width(part.text, SizeOf(part.superscript));
    }
    float WordWidth(const Token& token) const {
        float width = 0;
        for (const Part& part : token.parts) {
            width += PartWidth(part);
        }
        return width;
    }
    float SpaceWidth() const { return measurer.Width(" ", fontSize); }

    bool LineEmpty() const { return line.runs.empty() && pendingSpaces == 0; }
    float LineWidth() const { return line.width; }

    void AddSpace() { ++pendingSpaces; }

    void AddWord(const Token& token) {
        if (pendingSpaces > 0 && !line.runs.empty()) {
            Append({std::string(pendingSpaces, ' '), false});
        }
        pendingSpaces = 0;
        for (const Part& part : token.parts) {
            Append(part);
        }
    }

    void EndLine(TextLayout& layout) {
        // Trailing spaces do not count towards the line's width.
        layout.width = std::max(layout.width, line.width);
        layout.lines.push_back(std::move(line));
        line = {};
        pendingSpaces = 0;
    }

    float LineHeight() const { return lineHeight; }

private:
    float SizeOf(bool superscript) const {
        return superscript ? fontSize * SUPERSCRIPT_SCALE : fontSize;
    }

    void Append(const Part& part) {
        const float width = PartWidth(part);
        if (!line.runs.empty() && line.runs.back().superscript == part.superscript) {
            PlacedRun& last = line.runs.back();
            last.text += part.text;
            last.width += width;
        } else {
            const float size = SizeOf(part.superscript);
            line.runs.push_back({part.text, line.width, 0, width,
                                 part.superscript ? measurer.LineHeight(size) : lineHeight, size,
                                 part.superscript});
        }
        line.width += width;
    }

    const TextMeasurer& measurer;
    float fontSize;
    float lineHeight;
    TextLine line;
    std::size_t pendingSpaces = 0;
};

} // namespace

TextLayout LayOutText(const std::vector<TextRun>& runs, const TextMeasurer& measurer,
                      float fontSize, float maxWidth) {
    TextLayout layout;
    layout.fontSize = fontSize;
    LineBuilder builder(measurer, fontSize);
    layout.lineHeight = builder.LineHeight();
    const float spaceWidth = builder.SpaceWidth();
    std::size_t spacesBefore = 0;
    for (const Token& token : Tokenize(runs)) {
        switch (token.kind) {
        case Token::Kind::Break:
            builder.EndLine(layout);
            spacesBefore = 0;
            break;
        case Token::Kind::Space:
            builder.AddSpace();
            ++spacesBefore;
            break;
        case Token::Kind::Word: {
            const float wordWidth = builder.WordWidth(token);
            const float needed =
                builder.LineWidth() + static_cast<float>(spacesBefore) * spaceWidth + wordWidth;
            if (maxWidth > 0 && builder.LineWidth() > 0 && needed > maxWidth + 0.001f) {
                builder.EndLine(layout);
            }
            builder.AddWord(token);
            spacesBefore = 0;
            break;
        }
        }
    }
    builder.EndLine(layout);
    // Empty lines between breaks still take their height.
    layout.height = static_cast<float>(layout.lines.size()) * layout.lineHeight;
    if (layout.lines.size() == 1 && layout.lines[0].runs.empty()) {
        layout.height = 0;
    }
    return layout;
}

} // namespace tavik
