/*
 * Translation is a pure function of one SDL event and the geometry last given to SetGeometry, so
 * that must be called again after a size change. Pointer positions go through two steps: first to
 * drawable pixels, then through the letterbox to logical coordinates. Events that mean nothing to
 * the game give an empty optional.
 */
#include "platform/sdl/InputTranslator.h"

namespace tavik {

namespace {

InputAction Simple(InputAction::Kind kind) {
    InputAction action;
    action.kind = kind;
    return action;
}

} // namespace

// Sizes below 1 become 1, which keeps the divisions in Translate defined and the letterbox scale
// above zero.
void InputTranslator::SetGeometry(int windowW, int windowH, int pixelW, int pixelH) {
    windowWidth = windowW > 0 ? windowW : 1;
    windowHeight = windowH > 0 ? windowH : 1;
    pixelWidth = pixelW > 0 ? pixelW : 1;
    pixelHeight = pixelH > 0 ? pixelH : 1;
    box = Letterbox::Fit(pixelWidth, pixelHeight);
}

// Positions are not clamped: a press on a bar gives coordinates outside the logical space, such as
// a negative x on the left bar.
InputAction InputTranslator::Pointer(InputAction::Kind kind, double pixelX, double pixelY) const {
    InputAction action;
    action.kind = kind;
    action.x = box.ToLogicalX(pixelX);
    action.y = box.ToLogicalY(pixelY);
    return action;
}

std::optional<InputAction> InputTranslator::Translate(const SDL_Event& event) const {
    using Kind = InputAction::Kind;
    // SDL reports the mouse in window points. With a window of 540 x 960 points and a drawable of
    // 1080 x 1920 pixels the factor is 2, so a mouse x of 100 becomes pixel 200, and logical 200
    // as the letterbox scale is then 1.
    const double pointsToPixelsX = static_cast<double>(pixelWidth) / windowWidth;
    const double pointsToPixelsY = static_cast<double>(pixelHeight) / windowHeight;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
            return std::nullopt;
        }
        return Pointer(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                       event.button.x * pointsToPixelsX, event.button.y * pointsToPixelsY);
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return std::nullopt;
        }
        return Pointer(Kind::PointerMove, event.motion.x * pointsToPixelsX,
                       event.motion.y * pointsToPixelsY);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        const Kind kind = event.type == SDL_FINGERDOWN ? Kind::PointerDown
                          : event.type == SDL_FINGERUP ? Kind::PointerUp
                                                       : Kind::PointerMove;
        // Finger positions are fractions of the window, so they are multiplied by the pixel size
        // directly, without the points factor: 0.5 on 1080 pixels is 540.
        return Pointer(kind, event.tfinger.x * pixelWidth, event.tfinger.y * pixelHeight);
    }
    case SDL_TEXTINPUT: {
        InputAction action;
        action.kind = Kind::Text;
        // The text is copied into the action, which can therefore outlive the event.
        action.text = event.text.text;
        return action;
    }
    case SDL_KEYDOWN: {
        InputAction action;
        action.kind = Kind::Key;
        const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
        const bool enter =
            event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER;
        // This is tested before the switch below, otherwise Alt+Enter would also reach the game as
        // "Enter".
        if (event.key.keysym.sym == SDLK_F11 || (alt && enter)) {
            // A held key repeats; the window would flicker in and out of fullscreen.
            if (event.key.repeat != 0) {
                return std::nullopt;
            }
            return Simple(Kind::ToggleFullscreen);
        }
        switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE:
            action.text = "Backspace";
            return action;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            action.text = "Enter";
            return action;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            action.text = "Escape";
            return action;
        default:
            // Keys that type something arrive as SDL_TEXTINPUT; passing them here as well would
            // report them twice.
            return std::nullopt;
        }
    }
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        // Minimising can raise both events, so the receiver may get FocusLost twice in a row.
        case SDL_WINDOWEVENT_MINIMIZED:
            return Simple(Kind::FocusLost);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            return Simple(Kind::FocusGained);
        // SDL sends this one for size changes made by the program as well as by the user. The
        // action carries no size.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return Simple(Kind::Resized);
        default:
            return std::nullopt;
        }
    case SDL_APP_WILLENTERBACKGROUND:
        return Simple(Kind::FocusLost);
    case SDL_APP_DIDENTERFOREGROUND:
        return Simple(Kind::FocusGained);
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        return Simple(Kind::Quit);
    default:
        return std::nullopt;
    }
}

} // namespace tavik
