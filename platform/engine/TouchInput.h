#pragma once

#include "platform/engine/NodeRef.h"
#include "platform/engine/Vec2.h"

#include <vector>

namespace tavik {

class Button;
class Scene;
class ScrollView;

// Pointer handling: events are queued by the backend and handled at the start of a frame. A press
// goes to the topmost enabled touch zone under the pointer (drawing order, last drawn first); a
// release over the same button raises its press handlers. Hover follows the pointer. A press
// that moves farther than DRAG_DISTANCE inside a scroll view drags it instead (the button's
// press is then cancelled); the wheel scrolls the scroll view under the pointer.
class TouchInput {
public:
    enum class Kind {
        Down,
        Move,
        Up,
        Leave, // the pointer is gone (a finger lifted, the mouse out of the window)
        Wheel, // `amount` units along the scroll view's axis
    };

    static constexpr float DRAG_DISTANCE = 12;

    void Queue(Kind kind, Vec2 screen, float amount = 0) {
        queue.push_back({kind, screen, amount});
    }
    // Handles the queued events in order.
    void Process(Scene& scene);

    // The button held down, and the one under the pointer (nullptr when none).
    Button* PressedButton() const;
    Button* HoveredButton() const;

    struct Hit {
        Button* button = nullptr;
        // The scroll view a drag from this point would move.
        ScrollView* scrollView = nullptr;
    };
    // What lies under a screen point: the topmost button whose touch zone holds it, and the
    // scroll view that holds that button (or that is topmost there, with no button above it).
    static Hit HitTest(const Scene& scene, Vec2 screen);

private:
    struct PointerEvent {
        Kind kind;
        Vec2 screen;
        float amount;
    };
    void SetHovered(Button* button);

    std::vector<PointerEvent> queue;
    NodeRef<Button> pressed;
    NodeRef<Button> hovered;
    NodeRef<ScrollView> dragView;
    Vec2 downAt;
    double downTime = 0;
    bool down = false;
    bool dragging = false;
};

} // namespace tavik
