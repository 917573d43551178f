#pragma once

#include "platform/engine/NodeRef.h"
#include "platform/engine/Vec2.h"

#include <vector>

namespace tavik {

class Button;
class Scene;

// Pointer handling: events are queued by the backend and handled at the start of a frame. A press
// goes to the topmost enabled touch zone under the pointer (drawing order, last drawn first); a
// release over the same button raises its press handlers. Hover follows the pointer.
class TouchInput {
public:
    // Leave: the pointer is gone (a finger lifted, the mouse out of the window).
    enum class Kind { Down, Move, Up, Leave };

    void Queue(Kind kind, Vec2 screen) { queue.push_back({kind, screen}); }
    // Handles the queued events in order.
    void Process(Scene& scene);

    // The button held down, and the one under the pointer (nullptr when none).
    Button* PressedButton() const;
    Button* HoveredButton() const;

    // The topmost button whose touch zone holds the screen point.
    static Button* HitTest(const Scene& scene, Vec2 screen);

private:
    struct PointerEvent {
        Kind kind;
        Vec2 screen;
    };
    void SetHovered(Button* button);

    std::vector<PointerEvent> queue;
    NodeRef<Button> pressed;
    NodeRef<Button> hovered;
};

} // namespace tavik
