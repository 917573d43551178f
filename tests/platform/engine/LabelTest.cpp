/*
 * Sets text, size and overflow mode on a label and checks the font size it prints at, its own
 * size, its lines and the draw commands it yields. A measurer with fixed proportions stands in for
 * a real font, so widths can be worked out by hand: a character is half the font size wide and a
 * line as high as the font size. Lowering the font size to fit is the behaviour when no overflow
 * mode is set.
 */
#include "platform/engine/Label.h"

#include "platform/engine/FixedTextMeasurer.h"
#include "platform/engine/Scene.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

class LabelTest : public ::testing::Test {
public:
    // Declared before the scene so that it outlives it: the scene is given only its address.
    FixedTextMeasurer measurer{0.5f, 1.0f}; // each character half its size wide, lines 1 em
    GameClock clock;
    Scene scene{clock};
    Label& label = scene.Root().AddChild<Label>("Label");

    void SetUp() override { scene.SetTextMeasurer(&measurer); }

    // Keeps only the text commands, in drawing order, as copies that stay valid after the scene's
    // list is gone.
    std::vector<DrawCommand> Texts() {
        std::vector<DrawCommand> texts;
        for (const DrawCommand& command : scene.BuildDrawList()) {
            if (command.kind == DrawCommand::Kind::Text) {
                texts.push_back(command);
            }
        }
        return texts;
    }
};

struct ShrinkCase {
    const char* name;
    const char* text;
    Vec2 box;
    // The font size expected after shrinking from 40, which the test sets for all cases.
    float expectedSize;
};

class LabelShrinkTest : public LabelTest, public ::testing::WithParamInterface<ShrinkCase> {};

TEST_P(LabelShrinkTest, LowersTheFontSizeUntilTheTextFits) {
    const ShrinkCase& c = GetParam();
    label.SetSize(c.box.x, c.box.y);
    label.SetFontSize(40);
    label.SetText(c.text);
    EXPECT_FLOAT_EQ(label.PrintedFontSize(), c.expectedSize);
    EXPECT_LE(label.PrintedSize().x, c.box.x);
    EXPECT_LE(label.PrintedSize().y, c.box.y);
}

// Sizes go down in whole steps here: at 39 ten characters take 195, which fits in 199, and two
// lines take 78, which fits in 79. Wrapping is tried first, so two words of 100 by 40 fill a box
// of 100 by 80 without shrinking.
INSTANTIATE_TEST_SUITE_P(
    Shrink, LabelShrinkTest,
    ::testing::Values(
        // 10 characters × 20 = 200 wide at size 40.
        ShrinkCase{"FitsExactly", "ABCDEFGHIJ", {200, 40}, 40},
        ShrinkCase{"OneUnitTooNarrow", "ABCDEFGHIJ", {199, 40}, 39},
        ShrinkCase{"WrapsBeforeShrinking", "ABCDE FGHIJ", {100, 80}, 40},
        ShrinkCase{"TooShortForTwoLines", "ABCDE FGHIJ", {100, 79}, 39},
        // 50 is too narrow for "ABCDE" even at size 39: 5 × 10 = 50 at 20.
        ShrinkCase{"NarrowShrinksUntilTheLongestWordFits", "ABCDE FGHIJ", {50, 79}, 20},
        ShrinkCase{"EmptyTextKeepsItsSize", "", {10, 10}, 40}),
    [](const auto& info) { return std::string(info.param.name); });

// Even at 12 the word "LONGUE" is 36 wide in a box of 10, so the minimum wins over fitting.
TEST_F(LabelTest, ShrinkingStopsAtTheMinimumSize) {
    label.SetSize(10, 10);
    label.SetMinFontSize(12);
    label.SetText("UNE PHRASE BIEN TROP LONGUE");
    EXPECT_FLOAT_EQ(label.PrintedFontSize(), 12);
}

// The text is 200 wide at size 40, so a width of 100 halves the size. Widening must start again
// from the set size, not from the shrunken one.
TEST_F(LabelTest, GrowsBackWhenGivenRoom) {
    label.SetSize(100, 40);
    label.SetText("ABCDEFGHIJ");
    EXPECT_FLOAT_EQ(label.PrintedFontSize(), 20);
    label.SetWidth(400);
    EXPECT_FLOAT_EQ(label.PrintedFontSize(), 40);
}

TEST_F(LabelTest, ResizeFreelyTakesTheSizeOfItsText) {
    label.SetOverflow(LabelOverflow::ResizeFreely);
    label.SetFontSize(20);
    label.SetText("INDICE");
    EXPECT_EQ(label.Size(), (Vec2{60, 20}));
    label.SetText("INDICE\nUN");
    EXPECT_EQ(label.Size(), (Vec2{60, 40}));
}

// At size 20 a line holds six characters, which puts the four words on four lines. A height of 45
// has room for two lines of 20, and a third would need 60.
TEST_F(LabelTest, ClampContentDropsLinesBelowItsHeight) {
    label.SetOverflow(LabelOverflow::ClampContent);
    label.SetFontSize(20);
    label.SetSize(60, 45);
    label.SetText("UN DEUX TROIS QUATRE");
    EXPECT_EQ(label.Layout().lines.size(), 2u);
}

TEST_F(LabelTest, DrawsAlignedRunsWithTheSuperscriptRaised) {
    label.SetSize(200, 100);
    label.SetFontSize(20);
    label.SetColor({1, 0, 0, 0.5f});
    label.SetText("3[sup]e[/sup] INDICE");
    // Laid out: "3" (10) + "e" (6) + " INDICE" (70) = 86 wide, centred in 200 at the screen's
    // middle (540, 960); one 20-high line centred vertically.
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "3");
    EXPECT_EQ(texts[0].rect, (Rect{540 - 43, 950, 10, 20}));
    EXPECT_EQ(texts[1].text, "e");
    EXPECT_FLOAT_EQ(texts[1].fontSize, 12);
    EXPECT_EQ(texts[1].rect, (Rect{540 - 33, 950, 6, 12})) << "tops aligned: raised";
    EXPECT_EQ(texts[2].text, " INDICE");
    EXPECT_EQ(texts[2].color, (Color{1, 0, 0, 0.5f}));

    label.SetAlignment(TextAlignment::Left);
    label.SetVerticalAlignment(VerticalAlignment::Top);
    // The box is centred on (540, 960), so its top left corner is (540 - 100, 960 - 50).
    EXPECT_EQ(Texts()[0].rect, (Rect{440, 910, 10, 20}));
}

TEST_F(LabelTest, FontSizeFollowsTheScaleOnScreen) {
    label.SetSize(400, 100);
    label.SetFontSize(20);
    label.SetLocalScale(0.5f);
    label.SetText("A");
    EXPECT_FLOAT_EQ(Texts()[0].fontSize, 10);
}

// Four characters take 4 · 5 = 20 with the first measurer and 4 · 10 = 40 with the second,
// although the text itself was not set again.
TEST_F(LabelTest, ATextMeasurerSetLaterIsUsed) {
    label.SetOverflow(LabelOverflow::ResizeFreely);
    label.SetFontSize(10);
    label.SetText("ABCD");
    EXPECT_FLOAT_EQ(label.Width(), 20);
    const FixedTextMeasurer wide(1.0f, 1.0f);
    scene.SetTextMeasurer(&wide);
    scene.Advance(0.016);
    EXPECT_FLOAT_EQ(label.Width(), 40);
    // The scene outlives the local measurer, so the fixture's own is put back before this one
    // goes.
    scene.SetTextMeasurer(&measurer);
}

} // namespace
} // namespace tavik
