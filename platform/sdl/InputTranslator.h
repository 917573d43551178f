#pragma once

#include "platform/sdl/Letterbox.h"

#include <optional>
#include <string>

#include <SDL.h>

namespace tavik {

// What a window event means to the game, in logical coordinates (top-left origin, y down).
struct InputAction {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Text,        // text typed, in UTF-8, after the keyboard layout and dead keys
        Key,         // a key that types nothing: "Backspace", "Enter", "Escape"
        FocusLost,   // the app goes to the background: the game's pause
        FocusGained, // back to the foreground: the game's resume
        Resized,
        ToggleFullscreen, // F11 or Alt+Enter
        Quit,
    };
    Kind kind = Kind::Quit;
    double x = 0;
    double y = 0;
    std::string text;
};

// Turns SDL events into game actions. Mouse and touch both become pointer actions; the mouse
// events SDL makes up from touches are dropped so one touch is one tap.
class InputTranslator {
public:
    // Sizes of the window in screen points and of its drawable in pixels (they differ on a
    // high-density display), and the letterbox of the drawable.
    void SetGeometry(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    std::optional<InputAction> Translate(const SDL_Event& event) const;

    const Letterbox& Box() const { return box; }

private:
    InputAction Pointer(InputAction::Kind kind, double pixelX, double pixelY) const;

    int windowWidth = 1;
    int windowHeight = 1;
    int pixelWidth = 1;
    int pixelHeight = 1;
    Letterbox box = Letterbox::Fit(1, 1);
};

} // namespace tavik
