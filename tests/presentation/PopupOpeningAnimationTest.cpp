/*
 * Plays a popup's opening against a clock moved by hand and checks which tweens are running at
 * each stage. The background goes first, the body and the head's slide start when it ends at 0.2
 * s, and the text and buttons start when the body ends at 0.5 s. The fixture builds the widgets
 * and hands their tweens to the animation component, so each test only adds what differs: a
 * picture, a banner or a shadow.
 */
#include "platform/engine/AlphaTween.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/ScaleTween.h"
#include "presentation/PopupBannerOpeningAnimation.h"
#include "tests/presentation/PresentationScene.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

// A popup: a dimming background (0.2 s), a body that scales in (0.3 s), the mascot's head that
// fades in and slides (0.5 s), a text and two buttons.
class PopupOpeningTest : public ::testing::Test {
protected:
    // Takes the base type so that one setup serves both forms of the animation. T must be the real
    // type of the object passed in, as static_cast does not check it. popupSpriteTween is left for
    // the tests to set.
    template <typename T>
    T& Open(PopupOpeningAnimation& opening) {
        opening.backgroundTween = &Fade(background, 0.2);
        opening.popupBackgroundTween = &body.AddComponent<ScaleTween>(Vec2{0, 0}, Vec2{1, 1}, 0.3);
        Fade(head, 0.5);
        // Both ends are left at zero because opening.Open() fills them in from where the body and
        // the head stand.
        head.AddComponent<PositionTween>(Vec2{}, Vec2{}, 0.5);
        opening.tavikHead = &head;
        opening.popupTextTween = &Fade(text, 0.2);
        opening.buttonsTween = {&Fade(yes, 0.2), &Fade(no, 0.2)};
        return static_cast<T&>(opening);
    }
    static AlphaTween& Fade(Widget& widget, double duration) {
        return widget.AddComponent<AlphaTween>(0.0f, 1.0f, duration);
    }

    testing::PresentationScene world;
    Widget& popup = world.screen.AddChild<Widget>("Popup");
    Widget& background = popup.AddChild<Widget>("Background");
    Widget& body = popup.AddChild<Widget>("Body");
    Widget& head = popup.AddChild<Widget>("Head");
    Widget& text = body.AddChild<Widget>("Text");
    Widget& picture = body.AddChild<Widget>("Picture");
    Widget& yes = body.AddChild<Widget>("Yes");
    Widget& no = body.AddChild<Widget>("No");
};

TEST_F(PopupOpeningTest, PopupWithoutPictureShowsTextAndButtonsOnlyAtTheThirdStage) {
    auto& opening = Open<PopupOpeningAnimation>(popup.AddComponent<PopupOpeningAnimation>());
    // The body starts inactive to show that Open() switches it on itself; its position and the
    // head's become the two ends of the slide.
    body.SetActive(false);
    body.SetLocalPosition({0, -100});
    head.SetLocalPosition({0, 300});
    opening.Open();
    EXPECT_TRUE(body.ActiveSelf());
    const auto* slide = head.GetComponent<PositionTween>();
    EXPECT_EQ(slide->From(), (Vec2{0, -100}));
    EXPECT_EQ(slide->To(), (Vec2{0, 300}));
    // The head has already jumped to the body's position, although its slide starts only with the
    // second stage.
    EXPECT_EQ(head.LocalPosition(), (Vec2{0, -100}));
    EXPECT_TRUE(opening.backgroundTween->IsEnabled());
    EXPECT_FALSE(opening.popupBackgroundTween->IsEnabled());

    world.Step(0.19);
    EXPECT_FALSE(opening.popupBackgroundTween->IsEnabled());
    world.Step(0.01);
    EXPECT_TRUE(opening.popupBackgroundTween->IsEnabled());
    EXPECT_TRUE(slide->IsEnabled());
    EXPECT_FALSE(opening.popupTextTween->IsEnabled());
    world.Step(0.29);
    EXPECT_FALSE(opening.buttonsTween[0]->IsEnabled());
    world.Step(0.01);
    EXPECT_TRUE(opening.popupTextTween->IsEnabled());
    EXPECT_TRUE(opening.buttonsTween[1]->IsEnabled());
    // The head's slide outlasts the body by 0.2 s: the routine waits it out.
    EXPECT_EQ(popup.RunningRoutineCount(), 1u);
    // The slide runs from 0.2 s to 0.7 s. This step reaches 0.71 s, so the routine is over and the
    // head is back at its own place.
    world.Step(0.21);
    EXPECT_EQ(popup.RunningRoutineCount(), 0u);
    EXPECT_EQ(head.LocalPosition(), (Vec2{0, 300}));
    EXPECT_FLOAT_EQ(text.Alpha(), 1);
}

TEST_F(PopupOpeningTest, PictureComesInWithTheTextAndAReopeningStartsFromScratch) {
    auto& opening = Open<PopupOpeningAnimation>(popup.AddComponent<PopupOpeningAnimation>());
    opening.popupSpriteTween = &Fade(picture, 0.2);
    opening.Open();
    world.Step(0.49);
    EXPECT_FALSE(opening.popupSpriteTween->IsEnabled());
    world.Step(0.01);
    EXPECT_TRUE(opening.popupSpriteTween->IsEnabled());
    // Time is now 1.5 s, well past the end of the opening, so the second Open() acts on a finished
    // popup and must put the alphas back to 0 at once.
    world.Step(1.0);
    EXPECT_FLOAT_EQ(picture.Alpha(), 1);
    opening.Open();
    EXPECT_FLOAT_EQ(picture.Alpha(), 0);
    EXPECT_FLOAT_EQ(text.Alpha(), 0);
    EXPECT_FLOAT_EQ(background.Alpha(), 0);
}

TEST_F(PopupOpeningTest, BannerAppearsAtTheThirdStageAndTheShadowMovesOntoIt) {
    auto& opening =
        Open<PopupBannerOpeningAnimation>(popup.AddComponent<PopupBannerOpeningAnimation>());
    auto& banner = popup.AddChild<Widget>("Banner");
    banner.SetSize(400, 80);
    banner.SetLocalPosition({0, 500});
    auto& shadow = popup.AddChild<Widget>("Shadow");
    // The shadow reaches 10 beyond its target on each side, so its size is the target's size plus
    // 20 both ways.
    shadow.SetAnchor(banner, -10, -10, 10, 10);
    body.SetSize(600, 800);
    opening.topBannerBackground = &banner;
    opening.topShadow = &shadow;
    opening.popupSpriteTween = &Fade(picture, 0.2);
    opening.Open();
    EXPECT_EQ(banner.LocalScale(), (Vec2{0, 0}));
    // On the body, which starts scaled to nothing, and follows it as it grows.
    EXPECT_EQ(shadow.Size(), (Vec2{20, 20}));
    world.Step(0.4);
    // The body began growing at 0.2 s, so at 0.4 s it is at 0.2 / 0.3 = 2/3 of its scale: 400 + 20
    // = 420 wide.
    EXPECT_NEAR(shadow.Size().x, 600 * 2 / 3.0f + 20, 1);
    world.Step(0.1);
    EXPECT_EQ(banner.LocalScale(), (Vec2{1, 1}));
    // The banner's 400 by 80 plus 20. Had the shadow stayed on the full-grown body, it would
    // measure 620 by 820.
    EXPECT_EQ(shadow.Size(), (Vec2{420, 100}));
    EXPECT_TRUE(opening.popupTextTween->IsEnabled());
    // The banner form has no picture stage.
    EXPECT_FALSE(opening.popupSpriteTween->IsEnabled());
}

} // namespace
} // namespace tavik
