/*
 * Checks the audit that measures how well drawn text stands out from its background. The audit
 * takes a draw list and compares three kinds of picture: the screenshot, bare pictures without the
 * labels, and a probe picture in which each label has a colour of its own. The probe tells which
 * pixels belong to which label; the other two give the text and background colours there. The
 * tests paint these pictures by hand instead of rendering them. They then check the ratios, the
 * required minimum and which labels are left out.
 */
#include "platform/headless/ContrastAudit.h"

#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

constexpr int SIDE = 20;
constexpr std::uint32_t BLACK = 0x000000;
constexpr std::uint32_t WHITE = 0xffffff;

// Builds a text command as a scene would draw it. It keeps the address of the node, so the label
// has to outlive the audit.
DrawCommand Text(const Node& node, const std::string& text, float fontSize, Rect rect,
                 float alpha = 1) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Text;
    command.node = &node;
    command.text = text;
    command.fontSize = fontSize;
    command.rect = rect;
    command.color = Color::White().WithAlpha(alpha);
    return command;
}

// Packs a colour as 0xRRGGBB. Adding 0.5 rounds to the nearest step instead of cutting off, so
// that the painted pixel matches the probe colour: 0.5 gives 128.
std::uint32_t Rgb(Color color) {
    const auto byte = [](float channel) {
        return static_cast<std::uint32_t>(channel * 255 + 0.5f);
    };
    return (byte(color.r) << 16) | (byte(color.g) << 8) | byte(color.b);
}

// The three pictures of a draw list, painted by hand: each label owns a run of pixels, where the
// screenshot shows `seen` over the background `behind`.
struct Pictures {
    // The pictures start out black; a label that is never painted owns no pixels in the probe and
    // gives no result.
    RgbPicture shot{SIDE, SIDE, std::vector<std::uint32_t>(SIDE* SIDE, BLACK)};
    RgbPicture bare{SIDE, SIDE, std::vector<std::uint32_t>(SIDE* SIDE, BLACK)};
    RgbPicture probe{SIDE, SIDE, std::vector<std::uint32_t>(SIDE* SIDE, BLACK)};

    // Pixels [from, to) drawn by command `index` of the audit's probe list.
    void Paint(const ContrastAudit& audit, std::size_t index, int from, int to, std::uint32_t seen,
               std::uint32_t behind, bool covered = false) {
        const std::uint32_t own = Rgb(audit.ProbeList()[index].color);
        for (int i = from; i < to; ++i) {
            shot.pixels[static_cast<std::size_t>(i)] = seen;
            bare.pixels[static_cast<std::size_t>(i)] = behind;
            // Something drawn over the label blends its probe colour away.
            probe.pixels[static_cast<std::size_t>(i)] = covered ? own ^ 0x010101u : own;
        }
    }
};

TEST(ContrastAudit, MeasuresEachVisibleLabelAgainstItsBackgroundWithTheBarOfItsSize) {
    Label readable("Readable");
    Label pale("Pale");
    Label largePale("LargePale");
    Label dimmed("Dimmed");
    const ContrastAudit audit(
        {Text(readable, "OK", 40, {0, 0, 5, 5}), Text(pale, "pâle", 40, {10, 0, 5, 5}),
         Text(largePale, "TITRE", 72, {0, 10, 5, 5}), Text(dimmed, "dessous", 40, {10, 10, 5, 5})});
    Pictures pictures;
    pictures.Paint(audit, 0, 0, 40, WHITE, BLACK);
    pictures.Paint(audit, 1, 40, 80, 0x606060, 0x303030);
    // 4.1:1 fails a text of 40 units, passes a title of 72.
    pictures.Paint(audit, 2, 80, 120, 0x808080, 0x202020);
    pictures.Paint(audit, 3, 120, 160, 0x707070, BLACK, true);

    const auto labels = audit.Measure(pictures.shot, {pictures.bare}, pictures.probe);
    // Results come lowest ratio first, not in draw order. The covered label is missing because
    // none of its pixels kept the probe colour.
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].path, "Pale");
    EXPECT_NEAR(labels[0].ratio, 2.10, 0.01);
    EXPECT_FALSE(labels[0].Passes());
    EXPECT_EQ(labels[1].path, "LargePale");
    EXPECT_NEAR(labels[1].ratio, 4.13, 0.01);
    EXPECT_DOUBLE_EQ(labels[1].required, 3.0);
    EXPECT_TRUE(labels[1].Passes());
    EXPECT_EQ(labels[2].path, "Readable");
    EXPECT_DOUBLE_EQ(labels[2].ratio, 21);
    EXPECT_DOUBLE_EQ(labels[2].required, 4.5);
    EXPECT_EQ(labels[2].pixels, 40u);
}

// White on 0xe0e0e0 is about 1.3:1, far below the 4.5 needed. Four such pixels in a hundred may
// not decide the result and twenty must, so the ratio can be neither the worst pixel nor the
// average of a mostly good label.
TEST(ContrastAudit, AFewPoorPixelsPassButAFifthDoesNot) {
    struct Case {
        int poorPixels;
        bool passes;
    };
    for (const Case c : {Case{4, true}, Case{20, false}}) {
        Label label("Mixed");
        const ContrastAudit audit({Text(label, "mot", 40, {0, 0, 5, 5})});
        Pictures pictures;
        // The two calls give one label two neighbouring runs, the good pixels first and the poor
        // ones up to 100.
        pictures.Paint(audit, 0, 0, 100 - c.poorPixels, WHITE, BLACK);
        pictures.Paint(audit, 0, 100 - c.poorPixels, 100, WHITE, 0xe0e0e0);
        const auto labels = audit.Measure(pictures.shot, {pictures.bare}, pictures.probe);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0].Passes(), c.passes) << c.poorPixels << " poor pixels";
    }
}

// Each label has a different reason to be skipped: a disabled button above it, half alpha, one
// pixel fewer than the minimum, and a running alpha tween. The painted pixels all have poor
// contrast, so the empty result cannot come from good readings.
TEST(ContrastAudit, LeavesOutWhatShowsItselfUnavailableOrIsCaughtMidFadeOrTooSmall) {
    Button off("Off");
    off.SetEnabled(false);
    auto& offLabel = off.AddChild<Label>("Label");
    Label halfStrength("Locked");
    Label tiny("Tiny");
    Label fading("Fading");
    fading.AddComponent<AlphaTween>(0.0f, 1.0f, 1.0).PlayForward();
    const ContrastAudit audit({Text(offLabel, "JOUER", 40, {0, 0, 5, 5}),
                               Text(halfStrength, "4", 40, {10, 0, 5, 5}, 0.5f),
                               Text(tiny, ".", 40, {0, 10, 5, 5}),
                               Text(fading, "bientôt", 40, {10, 10, 5, 5}, 0.7f)});
    Pictures pictures;
    pictures.Paint(audit, 0, 0, 40, 0x404040, BLACK);
    pictures.Paint(audit, 1, 40, 80, 0x202020, BLACK);
    pictures.Paint(audit, 2, 80, 80 + static_cast<int>(ContrastAudit::MIN_PIXELS) - 1, 0x101010,
                   BLACK);
    pictures.Paint(audit, 3, 120, 160, 0x303030, BLACK);
    EXPECT_TRUE(audit.Measure(pictures.shot, {pictures.bare}, pictures.probe).empty());
}

TEST(ContrastAudit, AShadowCopyBeneathALabelIsPartOfItsBackground) {
    Label shadow("Shadow");
    Label title("Title");
    Label note("Note");
    Label cover("Cover");
    // The shadow is drawn first, the title over it; a different text over the note is not its
    // shadow, so the note is measured on a picture without the title.
    const ContrastAudit audit(
        {Text(shadow, "Bravo", 80, {0, 0, 10, 10}), Text(title, "Bravo", 80, {1, 1, 10, 10}),
         Text(note, "note", 40, {0, 12, 10, 4}), Text(cover, "par-dessus", 40, {0, 12, 10, 4})});
    // Two passes are needed because texts overlap. The first leaves out the title and the cover
    // and keeps what lies beneath them; the second leaves out the shadow and the note as well, and
    // nothing is left to draw.
    EXPECT_EQ(audit.BarePasses(), 2);
    const DrawList withoutTops = audit.BareList(0);
    ASSERT_EQ(withoutTops.size(), 2u);
    EXPECT_EQ(withoutTops[0].node, &shadow);
    EXPECT_EQ(withoutTops[1].node, &note);
    EXPECT_TRUE(audit.BareList(1).empty());

    Pictures pictures;
    // White over the dark shadow: 21:1 where a pale sky alone would give 1.1:1.
    pictures.Paint(audit, 1, 0, 40, WHITE, BLACK);
    pictures.Paint(audit, 2, 40, 80, 0xcccccc, BLACK);
    // Stands for the second pass, where the pale sky shows in place of the shadow. Measuring the
    // title on this picture by mistake would give about 1.2:1 instead of 21:1.
    RgbPicture beneathAll = pictures.bare;
    for (int i = 0; i < 40; ++i) {
        beneathAll.pixels[static_cast<std::size_t>(i)] = 0xeeeeee;
    }
    // The bare pictures are passed in the order of their passes. Shadow and cover own no probe
    // pixels here, which leaves two results.
    const auto labels = audit.Measure(pictures.shot, {pictures.bare, beneathAll}, pictures.probe);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].path, "Note");
    EXPECT_EQ(labels[1].path, "Title");
    EXPECT_DOUBLE_EQ(labels[1].ratio, 21);
}

} // namespace
} // namespace tavik
