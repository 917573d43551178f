/*
 * Drives a scene with taps and pointer events and checks which button reacts, in what state and
 * colour. Pointer input is queued by the scene and handled by the next Advance, so the tests send
 * events first, run a frame and then look at the result. Buttons made by the fixture log their
 * names in a shared list when pressed, which shows both who was pressed and in what order. The
 * last tests cover handlers that destroy buttons while a press is being delivered.
 */
#include "platform/engine/TouchInput.h"

#include "platform/engine/Button.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Scene.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

class TouchInputTest : public ::testing::Test {
public:
    GameClock clock;
    // Built from the clock, so it has to be declared after it.
    Scene scene{clock};
    std::vector<std::string> pressed;

    // Makes a 200 by 100 button centred on the given point, so one at the origin covers x from
    // -100 to 100 and y from -50 to 50. Its logging handler is added before those of the tests and
    // therefore runs first. The name is captured by value because the parameter is gone by the
    // time of a press.
    Button& AddButton(Node& parent, std::string name, int depth, Vec2 at = {}) {
        Button& button = parent.AddChild<Button>(name);
        button.SetDepth(depth);
        button.SetSize(200, 100);
        button.SetLocalPosition(at);
        button.OnPress().Add(this, [this, name] { pressed.push_back(name); });
        return button;
    }
    // The screen point of a world point.
    Vec2 At(Vec2 world) const { return scene.WorldToScreen(world); }
};

// "Elsewhere" has the greatest depth but covers x from 400 to 600, so depth counts just among the
// zones under the point.
TEST_F(TouchInputTest, ATapGoesToTheTopmostZoneOnly) {
    AddButton(scene.Root(), "Below", 0);
    AddButton(scene.Root(), "Above", 5);
    AddButton(scene.Root(), "Elsewhere", 9, {500, 0});
    scene.Tap(At({0, 0}));
    EXPECT_TRUE(pressed.empty()) << "input waits for the next frame";
    scene.Advance(0.016);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Above"}));
}

TEST_F(TouchInputTest, HiddenDisabledAndZonelessButtonsLetTapsThrough) {
    AddButton(scene.Root(), "Below", 0);
    struct Blocker {
        const char* name;
        std::function<void(Button&)> disable;
    };
    // Three separate ways to take a button out of touch handling; each must let the tap reach the
    // button below.
    const std::vector<Blocker> blockers{
        {"Inactive", [](Button& b) { b.SetActive(false); }},
        {"Disabled", [](Button& b) { b.SetEnabled(false); }},
        {"NoZone", [](Button& b) { b.SetTouchZoneEnabled(false); }},
    };
    for (const Blocker& blocker : blockers) {
        Button& above = AddButton(scene.Root(), blocker.name, 5);
        blocker.disable(above);
        pressed.clear();
        scene.Tap(At({0, 0}));
        scene.Advance(0.016);
        EXPECT_EQ(pressed, (std::vector<std::string>{"Below"})) << blocker.name;
        // The blocker goes before the next one is added, so each round tests one cause alone.
        above.Destroy();
        scene.Advance(0.016);
    }
}

// The panel depth decides before the button depth: a button of 0 in the panel of depth 10 beats
// one of 100 in a panel left at its default depth.
TEST_F(TouchInputTest, PanelsOrderTapsLikeTheyOrderDrawing) {
    Panel& popup = scene.Root().AddChild<Panel>("Popup");
    popup.SetDepth(10);
    AddButton(popup, "PopupButton", 0);
    Panel& screen = scene.Root().AddChild<Panel>("Screen");
    AddButton(screen, "ScreenButton", 100);
    scene.Tap(At({0, 0}));
    scene.Advance(0.016);
    EXPECT_EQ(pressed, (std::vector<std::string>{"PopupButton"}));
}

// The entry spans y from 30 to 130 and the list from -50 to 50. The tap at 75 is inside the entry
// but clipped away, while the one at 45 is inside both.
TEST_F(TouchInputTest, ClippedPartsOfAZoneTakeNoTaps) {
    Panel& list = scene.Root().AddChild<Panel>("List");
    list.SetSize(200, 100);
    list.SetClipping(true);
    AddButton(list, "Entry", 0, {0, 80}); // half of it outside the list
    scene.Tap(At({0, 75}));
    scene.Tap(At({0, 45}));
    scene.Advance(0.016);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Entry"})) << "only the visible half";
}

// The state falls back to Normal as soon as the pointer has left the zone, before the release, and
// the release outside then presses nothing.
TEST_F(TouchInputTest, ReleasingElsewhereCancelsThePress) {
    Button& button = AddButton(scene.Root(), "Button", 0);
    scene.PointerDown(At({0, 0}));
    scene.Advance(0.016);
    EXPECT_EQ(button.State(), ButtonState::Pressed);
    scene.PointerMove(At({400, 0}));
    scene.Advance(0.016);
    EXPECT_EQ(button.State(), ButtonState::Normal);
    scene.PointerUp(At({400, 0}));
    scene.Advance(0.016);
    EXPECT_TRUE(pressed.empty());
}

// Four pointer events are handled in a single frame, and none of the states in between may be lost
// or merged. Disabling afterwards notifies at once, without another frame.
TEST_F(TouchInputTest, HoverPressAndStateNotifications) {
    Button& button = AddButton(scene.Root(), "Button", 0);
    std::vector<ButtonState> states;
    button.OnStateChanged().Add(this, [&](ButtonState s) { states.push_back(s); });
    scene.PointerMove(At({0, 0}));
    scene.PointerDown(At({0, 0}));
    scene.PointerUp(At({0, 0}));
    scene.PointerLeave();
    scene.Advance(0.016);
    button.SetEnabled(false);
    EXPECT_EQ(states, (std::vector<ButtonState>{ButtonState::Hover, ButtonState::Pressed,
                                                ButtonState::Hover, ButtonState::Normal,
                                                ButtonState::Disabled}));
    EXPECT_EQ(pressed, (std::vector<std::string>{"Button"}));
}

// After 0.1 of the 0.2 seconds the colour is halfway from white to black, 0.5. Passing true to
// SetState skips the transition, so the disabled colour is there without a frame.
TEST_F(TouchInputTest, StateColoursMoveOverTheTransitionInRealTime) {
    Button& button = AddButton(scene.Root(), "Button", 0);
    button.SetNormalColor({1, 1, 1, 1});
    button.SetPressedColor({0, 0, 0, 1});
    button.SetTransitionDuration(0.2);
    clock.SetTimeScale(0); // a paused game still shows its buttons pressed
    scene.PointerDown(At({0, 0}));
    scene.Advance(0.1);
    EXPECT_NEAR(button.GetColor().r, 0.5f, 1e-5);
    scene.Advance(0.1);
    EXPECT_EQ(button.GetColor(), (Color{0, 0, 0, 1}));
    button.SetState(ButtonState::Disabled, true);
    EXPECT_EQ(button.GetColor(), button.DisabledColor());
}

TEST_F(TouchInputTest, TheColourTargetCanBeAnotherWidgetOrNone) {
    Button& button = AddButton(scene.Root(), "Button", 0);
    Widget& background = button.AddChild<Widget>("Background");
    button.SetPressedColor({0, 0, 0, 1});
    button.SetColorTarget(&background);
    button.SetState(ButtonState::Pressed, true);
    EXPECT_EQ(background.GetColor(), (Color{0, 0, 0, 1}));
    EXPECT_EQ(button.GetColor(), Color::White());
    // With no target the state change has nothing to colour, so the background keeps the black it
    // had.
    button.SetColorTarget(nullptr);
    button.SetState(ButtonState::Normal, true);
    EXPECT_EQ(background.GetColor(), (Color{0, 0, 0, 1}));
}

// The zone reaches from -20 to 20 each way. The point (50, 0) lies inside the 200 by 100 rectangle
// but outside the zone, so no button is found there.
TEST_F(TouchInputTest, TouchZoneSetApartFromTheRectangle) {
    Button& ring = AddButton(scene.Root(), "Ring", 0);
    ring.SetTouchZone({-20, -20, 40, 40});
    EXPECT_EQ(scene.ButtonAt(At({50, 0})), nullptr);
    EXPECT_EQ(scene.ButtonAt(At({10, 10})), &ring);
}

TEST_F(TouchInputTest, AHandlerMayDestroyItsButtonWhenPressedOutsideAFrame) {
    Button& button = AddButton(scene.Root(), "Close", 0);
    button.OnPress().Add(this, [&] { button.Destroy(); });
    // Owned by the button itself, so it would be lost if Destroy took effect while the handlers
    // are still running.
    button.OnPress().Add(&button, [&] { pressed.push_back("second handler"); });
    button.Press();
    EXPECT_EQ(pressed, (std::vector<std::string>{"Close", "second handler"}));
    EXPECT_EQ(scene.Root().ChildCount(), 0u) << "destroyed once the handlers are done";
}

// Both taps wait in the queue when the frame starts. Handling the first destroys both buttons, so
// the second must look up its button afresh and not rely on one found earlier.
TEST_F(TouchInputTest, AHandlerMayDestroyItsButtonOrAnotherOne) {
    Button& first = AddButton(scene.Root(), "First", 0);
    Button& other = AddButton(scene.Root(), "Other", 0, {500, 0});
    first.OnPress().Add(this, [&] {
        first.Destroy();
        other.Destroy();
    });
    scene.Tap(At({0, 0}));
    scene.Tap(At({500, 0})); // same frame: the other button is already gone
    scene.Advance(0.016);
    EXPECT_EQ(pressed, (std::vector<std::string>{"First"}));
    EXPECT_EQ(scene.Root().ChildCount(), 0u);
}

} // namespace
} // namespace tavik
