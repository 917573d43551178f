/*
 * Checks how marked-up text is broken into lines and how the runs of a line are placed. Text goes
 * through ParseMarkup and then LayOutText with a measurer of fixed character width, so an expected
 * width is a character count times 10. The wrap cases compare line texts and overall size, and a
 * separate test looks at the runs inside one line.
 */
#include "platform/engine/TextLayout.h"

#include "platform/engine/FixedTextMeasurer.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

// Every character 10 units wide at size 20, lines 24 high.
const FixedTextMeasurer MEASURER(0.5f, 1.2f);

// Joins the runs of a line with nothing between them, so a space left over at a break shows up in
// the comparison.
std::vector<std::string> LineTexts(const TextLayout& layout) {
    std::vector<std::string> texts;
    for (const TextLine& line : layout.lines) {
        std::string text;
        for (const PlacedRun& run : line.runs) {
            text += run.text;
        }
        texts.push_back(text);
    }
    return texts;
}

struct WrapCase {
    const char* name;
    const char* text;
    float maxWidth;
    std::vector<std::string> lines;
    float width;
};

class TextLayoutWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextLayoutWrapTest, BreaksAtSpacesAndNewlines) {
    const WrapCase& c = GetParam();
    const TextLayout layout = LayOutText(ParseMarkup(c.text), MEASURER, 20, c.maxWidth);
    EXPECT_EQ(LineTexts(layout), c.lines);
    EXPECT_FLOAT_EQ(layout.width, c.width);
    EXPECT_FLOAT_EQ(layout.height, 24.0f * static_cast<float>(c.lines.size()));
}

// A limit of 0 means no wrapping. "MOT SUIVANT" has 11 characters, so 110 fits exactly and 109
// breaks. At 115 "Une brigade" alone would fit with 110, but the colon stays with its word and
// makes 130, so the break moves before "brigade". A word or group wider than the limit is not cut,
// and the layout then comes out wider than the limit.
INSTANTIATE_TEST_SUITE_P(
    Wrap, TextLayoutWrapTest,
    ::testing::Values(
        WrapCase{"FitsOnOneLine", "MOT SUIVANT", 110, {"MOT SUIVANT"}, 110},
        WrapCase{"OneUnitShortBreaks", "MOT SUIVANT", 109, {"MOT", "SUIVANT"}, 70},
        WrapCase{"NoLimitNoWrap", "Vous perdez une vie", 0, {"Vous perdez une vie"}, 190},
        WrapCase{"NewlineAlwaysBreaks",
                 "Vous avez épuisé\nVous perdez",
                 0,
                 {"Vous avez épuisé", "Vous perdez"},
                 160},
        WrapCase{"LongWordGetsItsOwnLine",
                 "a anticonstitutionnellement b",
                 100,
                 {"a", "anticonstitutionnellement", "b"},
                 250},
        WrapCase{"AccentedCharactersCountOnce", "élève", 0, {"élève"}, 50},
        WrapCase{"ColonKeptAtTheLineEnd",
                 "Une brigade : une troupe",
                 115,
                 {"Une", "brigade :", "une troupe"},
                 100},
        WrapCase{
            "GuillemetsKeptWithTheirWords", "Le « Soleil » ?", 95, {"Le", "« Soleil » ?"}, 120}),
    [](const auto& info) { return std::string(info.param.name); });

// "AB 3" takes 40 of the 45 units and the raised "e" needs 6 more, so the break has to fall before
// the "3".
TEST(TextLayoutTest, SuperscriptIsSmallerRaisedAndKeptWithItsWord) {
    // "3" + "e" must not be split from each other at a line break.
    const TextLayout layout = LayOutText(ParseMarkup("AB 3[sup]e[/sup] INDICE"), MEASURER, 20, 45);
    ASSERT_EQ(LineTexts(layout), (std::vector<std::string>{"AB", "3e", "INDICE"}));
    const TextLine& ordinal = layout.lines[1];
    ASSERT_EQ(ordinal.runs.size(), 2u);
    EXPECT_FALSE(ordinal.runs[0].superscript);
    EXPECT_TRUE(ordinal.runs[1].superscript);
    EXPECT_FLOAT_EQ(ordinal.runs[1].fontSize, 20 * SUPERSCRIPT_SCALE);
    EXPECT_FLOAT_EQ(ordinal.runs[1].x, 10);
    EXPECT_FLOAT_EQ(ordinal.runs[1].y, 0) << "at the top of the line";
    EXPECT_FLOAT_EQ(ordinal.runs[1].height, 24 * SUPERSCRIPT_SCALE);
    EXPECT_FLOAT_EQ(ordinal.width, 10 + 6);
}

} // namespace
} // namespace tavik
