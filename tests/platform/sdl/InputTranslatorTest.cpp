/*
 * Checks how SDL events turn into the game's input actions. Small helpers build events by hand,
 * and each test passes them to a translator and inspects the optional action that comes back,
 * where an empty optional means the event is ignored. Pointer results depend on the geometry set
 * beforehand, which the fixture does for every test and one test then overrides. No window is
 * opened and no SDL event queue is used.
 */
#include "platform/sdl/InputTranslator.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

using Kind = InputAction::Kind;

// The default which of 0 stands for an ordinary mouse; passing SDL_TOUCH_MOUSEID instead marks the
// event as one SDL made up from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.x = x;
    event.button.y = y;
    event.button.which = which;
    event.button.button = button;
    return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse's window
// coordinates.
SDL_Event Finger(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// Zero-initialising leaves the modifiers and the repeat count at 0, so this is a first press with
// nothing held; tests of other cases set those fields afterwards.
SDL_Event Key(SDL_Keycode code) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    return event;
}

SDL_Event Window(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

class InputTranslatorTest : public ::testing::Test {
protected:
    InputTranslatorTest() {
        // A high-density 540 x 960 point window drawn with 1080 x 1920 pixels.
        translator.SetGeometry(540, 960, 1080, 1920);
    }
    InputTranslator translator;
};

TEST_F(InputTranslatorTest, MouseInPointsLandsInLogicalUnitsOnAHighDensityDisplay) {
    // Pixels are twice the points and the logical scale is 1 here, so 270 x 480 points become 540
    // x 960.
    const auto down = translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 270, 480));
    ASSERT_TRUE(down.has_value());
    EXPECT_EQ(down->kind, Kind::PointerDown);
    EXPECT_DOUBLE_EQ(down->x, 540);
    EXPECT_DOUBLE_EQ(down->y, 960);
    const auto up = translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, 10, 20));
    ASSERT_TRUE(up.has_value());
    EXPECT_EQ(up->kind, Kind::PointerUp);
    EXPECT_DOUBLE_EQ(up->x, 20);
    EXPECT_DOUBLE_EQ(up->y, 40);
}

TEST_F(InputTranslatorTest, TouchIsAPointerAndItsMadeUpMouseTwinIsDropped) {
    const auto down = translator.Translate(Finger(SDL_FINGERDOWN, 0.25f, 0.5f));
    ASSERT_TRUE(down.has_value());
    EXPECT_EQ(down->kind, Kind::PointerDown);
    // A quarter of 1080 is 270 and half of 1920 is 960. The tolerance is wider than the mouse's
    // because the event holds floats.
    EXPECT_NEAR(down->x, 270, 1e-3);
    EXPECT_NEAR(down->y, 960, 1e-3);
    EXPECT_EQ(translator.Translate(Finger(SDL_FINGERUP, 0.25f, 0.5f))->kind, Kind::PointerUp);
    EXPECT_FALSE(
        translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 135, 480, SDL_TOUCH_MOUSEID)));
    // An ordinary mouse id with the right button, so that the button alone is the reason for the
    // drop.
    EXPECT_FALSE(
        translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 135, 480, 0, SDL_BUTTON_RIGHT)));
}

TEST_F(InputTranslatorTest, LetterboxBarsShiftThePointer) {
    translator.SetGeometry(1536, 2048, 1536, 2048);
    // The height limits the fit: the scale is about 1.0667, the picture is 1152 pixels wide and
    // each side bar is 192. Pixel 200 is thus 8 pixels into the picture, or 7.5 logical units, and
    // row 1024 is 960.
    const double scale = 2048.0 / 1920;
    const double bar = (1536 - 1080 * scale) / 2;
    const auto down = translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 200, 1024));
    ASSERT_TRUE(down.has_value());
    EXPECT_NEAR(down->x, (200 - bar) / scale, 1e-9);
    EXPECT_NEAR(down->y, 1024 / scale, 1e-9);
}

TEST_F(InputTranslatorTest, TypedTextKeepsItsLettersAndEditingKeysHaveNames) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The event holds its text in a fixed array, so the copy is bounded by that array's size.
    SDL_strlcpy(text.text.text, "é", sizeof(text.text.text));
    const auto typed = translator.Translate(text);
    ASSERT_TRUE(typed.has_value());
    EXPECT_EQ(typed->kind, Kind::Text);
    EXPECT_EQ(typed->text, "é");

    struct Case {
        SDL_Keycode code;
        const char* name;
    };
    for (const Case& c : {Case{SDLK_BACKSPACE, "Backspace"}, Case{SDLK_RETURN, "Enter"},
                          Case{SDLK_KP_ENTER, "Enter"}, Case{SDLK_ESCAPE, "Escape"}}) {
        const auto key = translator.Translate(Key(c.code));
        ASSERT_TRUE(key.has_value()) << c.name;
        EXPECT_EQ(key->kind, Kind::Key);
        EXPECT_EQ(key->text, c.name);
    }
    // Letters come as text, not as keys, so the layout decides what they are.
    EXPECT_FALSE(translator.Translate(Key(SDLK_a)));
}

TEST_F(InputTranslatorTest, F11AndAltEnterToggleFullscreenWithoutTyping) {
    struct Case {
        SDL_Keycode code;
        Uint16 mod;
        Uint8 repeat;
        // Empty where the translator must return no action at all.
        std::optional<Kind> kind;
    };
    for (const Case& c :
         {Case{SDLK_F11, KMOD_NONE, 0, Kind::ToggleFullscreen},
          Case{SDLK_RETURN, KMOD_LALT, 0, Kind::ToggleFullscreen},
          Case{SDLK_KP_ENTER, KMOD_RALT, 0, Kind::ToggleFullscreen},
          // Held down, the key repeats: one toggle only.
          Case{SDLK_F11, KMOD_NONE, 1, std::nullopt}, Case{SDLK_RETURN, KMOD_LALT, 1, std::nullopt},
          // Enter alone, or with another modifier, still edits.
          Case{SDLK_RETURN, KMOD_NONE, 0, Kind::Key},
          Case{SDLK_RETURN, KMOD_LCTRL, 0, Kind::Key}}) {
        SDL_Event event = Key(c.code);
        event.key.keysym.mod = c.mod;
        event.key.repeat = c.repeat;
        const auto action = translator.Translate(event);
        SCOPED_TRACE(std::to_string(c.code) + " mod " + std::to_string(c.mod));
        // Comparing presence first, and stopping on a mismatch, makes it valid to dereference both
        // optionals below.
        ASSERT_EQ(action.has_value(), c.kind.has_value());
        if (action) {
            EXPECT_EQ(action->kind, *c.kind);
        }
    }
}

TEST_F(InputTranslatorTest, WindowEventsBecomePauseResumeAndQuit) {
    struct Case {
        SDL_Event event;
        Kind kind;
    };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Losing focus and being minimised must give the same action, so a caller has one case to
    // handle for both.
    for (const Case& c :
         {Case{Window(SDL_WINDOWEVENT_FOCUS_LOST), Kind::FocusLost},
          Case{Window(SDL_WINDOWEVENT_MINIMIZED), Kind::FocusLost},
          Case{Window(SDL_WINDOWEVENT_FOCUS_GAINED), Kind::FocusGained},
          Case{Window(SDL_WINDOWEVENT_SIZE_CHANGED), Kind::Resized}, Case{quit, Kind::Quit}}) {
        const auto action = translator.Translate(c.event);
        ASSERT_TRUE(action.has_value());
        EXPECT_EQ(action->kind, c.kind);
    }
    EXPECT_FALSE(translator.Translate(Window(SDL_WINDOWEVENT_MOVED)));
}

} // namespace
} // namespace tavik
