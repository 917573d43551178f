/*
 * Checks the small visual parts of the interface: a colour band evaluated from curves, button
 * colouring and label dimming, and a frame rate display. The widgets and components sit in a
 * PresentationScene, whose Frame and Step calls let them run and move tweens on, so results are
 * read after time has passed. ColorBand needs no scene and is evaluated directly.
 */
#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "presentation/ColorBand.h"
#include "presentation/HUDFPS.h"
#include "presentation/UIButtonLabel.h"
#include "presentation/UIButtonOneWay.h"
#include "presentation/WhitenColor.h"
#include "tests/presentation/PresentationScene.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

void ExpectColor(Color actual, Color expected) {
    // An absolute tolerance: a curve value due to be 0 may leave a tiny remainder, which a
    // relative float comparison would reject.
    EXPECT_NEAR(actual.r, expected.r, 1e-5);
    EXPECT_NEAR(actual.g, expected.g, 1e-5);
    EXPECT_NEAR(actual.b, expected.b, 1e-5);
    EXPECT_NEAR(actual.a, expected.a, 1e-5);
}

TEST(ColorBand, DefaultBandRunsFromBlackToWhiteOpaque) {
    const ColorBand band;
    EXPECT_EQ(band.name, "New Color Band");
    ExpectColor(band.Evaluate(0.25f), {0.25f, 0.25f, 0.25f, 1});
    ExpectColor(band.Evaluate(1), {1, 1, 1, 1});
}

TEST(ColorBand, LevelMapBandPassesThroughEachOfItsStops) {
    const auto& stops = ColorBand::LevelMapColors();
    const ColorBand band = ColorBand::FromColors({stops.begin(), stops.end()});
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // Stop i lies at i/24, so stop 23 is at 23/24 and not at 1.
        ExpectColor(band.Evaluate(i / 24.0f), stops[i].WithAlpha(1));
    }
    // Flat tangents: halfway between two stops is their mean, and the band stays on the last
    // stop after it.
    const Color mid = band.Evaluate(0.5f / 24);
    EXPECT_NEAR(mid.r, (stops[0].r + stops[1].r) / 2, 1e-5);
    ExpectColor(band.Evaluate(1), stops[23]);
    // One turn round the hues: neighbours stay close, so the background never jumps.
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const Color& a = stops[i];
        const Color& b = stops[(i + 1) % stops.size()];
        // The modulo also compares the last stop with the first, which closes the turn.
        EXPECT_LT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 0.4f) << i;
    }
}

TEST(ColorBand, PreviewShowsTheCheckerboardWhereTheBandIsSeeThrough) {
    ColorBand band;
    EXPECT_EQ(band.PreviewPixels().size(), 128u * 8u);
    band.biggerPreview = true;
    // Alpha is 0 up to 0.5 and 1 from 0.5001 on. With 256 columns, columns 0 and 8 fall in the
    // clear part, while column 200 is at 200/256 = 0.78, in the opaque part.
    band.ACurve = AnimationCurve({{0, 0, 0, 0}, {0.5f, 0, 0, 0}, {0.5001f, 1, 0, 0}, {1, 1, 0, 0}});
    const auto pixels = band.PreviewPixels();
    ASSERT_EQ(pixels.size(), 256u * 8u);
    // Column 0 at alpha 0: grey for the first 8-pixel cell, black for the next.
    ExpectColor(pixels[0], {0.5f, 0.5f, 0.5f, 1});
    ExpectColor(pixels[8], {0, 0, 0, 1});
    // Column 200 opaque: the band's colour.
    ExpectColor(pixels[200], band.Evaluate(200 / 256.0f));
}

class ButtonsTest : public ::testing::Test {
protected:
    testing::PresentationScene world;
    Button& play = world.screen.AddChild<Button>("Play");
};

TEST_F(ButtonsTest, WhitenColorLightensThePressedColourOfEveryButtonButTheKeys) {
    play.SetColor({0.5f, 0.5f, 0.5f, 1});
    // This button's parent is inactive, so it is found only if the search takes in inactive
    // widgets.
    auto& hidden = world.screen.AddChild<Widget>("Hidden").AddChild<Button>("Back");
    hidden.Parent()->SetActive(false);
    hidden.SetColor({0, 0.5f, 1, 1});
    auto& key = world.screen.AddChild<Button>("Key_A");
    key.SetColor({0.2f, 0.2f, 0.2f, 1});
    const Color keyPressed = key.PressedColor();

    auto& whiten = world.ui.AddComponent<WhitenColor>();
    whiten.forceRefresh = true;
    whiten.percentBrightness = 0.2f;
    whiten.isKeyboardKey = [](const Button& button) { return button.Name().starts_with("Key_"); };
    world.Frame();

    ExpectColor(play.HoverColor(), {0.5f, 0.5f, 0.5f, 1});
    ExpectColor(play.PressedColor(), {0.6f, 0.6f, 0.6f, 1});
    EXPECT_DOUBLE_EQ(play.TransitionDuration(), 0.05);
    // Each colour channel goes 0.2 of the way to 1: 0 gives 0.2, 0.5 gives 0.6 and 1 stays 1.
    ExpectColor(hidden.PressedColor(), {0.2f, 0.6f, 1, 1});
    ExpectColor(key.HoverColor(), {0.2f, 0.2f, 0.2f, 1});
    ExpectColor(key.PressedColor(), keyPressed);
    // The key is counted among the three: it is collected like the others and passed over when the
    // pressed colour is set.
    EXPECT_EQ(whiten.uibuttons.size(), 3u);
    // Cleared by the refresh, so one request is served once.
    EXPECT_FALSE(whiten.forceRefresh);
}

TEST_F(ButtonsTest, WhitenColorDoesNothingWithoutARefreshRequest) {
    play.SetColor({0.5f, 0.5f, 0.5f, 1});
    const Color pressed = play.PressedColor();
    world.ui.AddComponent<WhitenColor>();
    world.Frame();
    ExpectColor(play.PressedColor(), pressed);
}

TEST_F(ButtonsTest, ButtonLabelDimsWhileItsButtonIsDisabled) {
    auto& text = play.AddChild<Label>("Text");
    text.SetAlpha(0.9f);
    auto& dimmer = text.AddComponent<UIButtonLabel>(play);
    ASSERT_NE(dimmer.tweenAlpha, nullptr);
    // The tween stays idle until the button's state changes, so creating the dimmer leaves the
    // text at 0.9.
    EXPECT_FALSE(dimmer.tweenAlpha->IsEnabled());
    EXPECT_FLOAT_EQ(text.Alpha(), 0.9f);
    play.SetEnabled(false);
    world.Step(0.1);
    EXPECT_FLOAT_EQ(text.Alpha(), 0.2f);
    play.SetEnabled(true);
    world.Step(0.05);
    // The fade takes 0.1 s, so at 0.05 s it is halfway from 0.2 to 0.9: 0.55.
    EXPECT_NEAR(text.Alpha(), 0.55f, 1e-4);
    world.Step(0.05);
    EXPECT_FLOAT_EQ(text.Alpha(), 0.9f);
    // Pressed and hovered states leave the text as it is.
    dimmer.StateChanged(ButtonState::Pressed);
    world.Step(0.1);
    EXPECT_FLOAT_EQ(text.Alpha(), 0.9f);
}

TEST_F(ButtonsTest, OneWayButtonIgnoresRequestsToLookNormalAgain) {
    auto& once = world.screen.AddChild<UIButtonOneWay>("Once");
    once.SetState(ButtonState::Pressed, true);
    once.SetState(ButtonState::Normal, true);
    EXPECT_EQ(once.State(), ButtonState::Pressed);
    once.SetState(ButtonState::Disabled, true);
    EXPECT_EQ(once.State(), ButtonState::Disabled);
}

TEST(HUDFPS, AveragesTheRateOverEachPeriodAndColoursIt) {
    struct Case {
        double frame;
        std::string text;
        Color color;
    };
    const Case cases[] = {
        {1.0 / 60, "60.0", {0, 1, 0, 1}},
        {1.0 / 30, "30.0", {0, 1, 0, 1}},
        {0.05, "20.0", {1, 0, 0, 1}},
        {0.1, "10.0", {1, 0.92f, 0.016f, 1}},
    };
    for (const Case& c : cases) {
        // A new scene for each case, so frames of one rate do not enter the average of the next.
        testing::PresentationScene world;
        auto& hud = world.ui.AddChild<HUDFPS>("HUDFPS");
        world.Step(1.0, c.frame);
        EXPECT_EQ(hud.Text(), c.text + " FPS") << c.frame;
        ExpectColor(hud.color, c.color);
    }
}

TEST(HUDFPS, DecimalsAreClampedAndTheWindowSitsAtItsRectangle) {
    testing::PresentationScene world;
    auto& hud = world.ui.AddChild<HUDFPS>("HUDFPS");
    // 14 decimals are asked for and ten are shown. Frames of 0.02 s give 50 per second.
    hud.nbDecimal = 14;
    world.Step(0.6, 0.02);
    EXPECT_EQ(hud.sFPS, "50.0000000000");
    // Screen (10, 10)-(85, 60) is world (-530 .. -455, 950 .. 900).
    EXPECT_EQ(hud.WorldPosition(), (Vec2{-540 + 47.5f, 960 - 35}));
    // Dragging is given in screen units with y downwards: 200 down takes 200 off the world y, from
    // 960 - 35 to 960 - 235. The 47.5 and 35 are the middle of the rectangle.
    hud.DragBy({100, 200});
    EXPECT_EQ(hud.WorldPosition(), (Vec2{-540 + 147.5f, 960 - 235}));
    hud.allowDrag = false;
    hud.DragBy({100, 200});
    EXPECT_EQ(hud.WorldPosition(), (Vec2{-540 + 147.5f, 960 - 235}));
}

} // namespace
} // namespace tavik
