/*
 * Turns queued pointer events into calls on buttons and scroll views. Process takes the events one
 * by one and asks HitTest afresh whenever one needs a target, while pressed, hovered, dragView and
 * the down and dragging flags carry the gesture from one event to the next. A gesture is either a
 * press or a drag: once a drag begins, pressed is empty, so the release that ends it reaches no
 * button.
 */
#include "platform/engine/TouchInput.h"

#include "platform/engine/Button.h"
#include "platform/engine/DrawRecord.h"
#include "platform/engine/RetainedDrawList.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScrollView.h"

namespace tavik {

namespace {

ScrollView* EnclosingScrollView(const Node& node) {
    for (Node* up = node.Parent(); up != nullptr; up = up->Parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(up)) {
            return view;
        }
    }
    return nullptr;
}

} // namespace

Button* TouchInput::PressedButton() const {
    return pressed.Get();
}

Button* TouchInput::HoveredButton() const {
    return hovered.Get();
}

TouchInput::Hit TouchInput::HitTest(const Scene& scene, Vec2 screen) {
    const Vec2 world = scene.ScreenToWorld(screen);
    // Culled widgets lie outside the screen or their clip: no tap can reach them.
    const std::vector<const Widget*>& widgets = scene.ShownWidgets();
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        const std::optional<Rect>& clip = RetainedDrawList::RecordOf(**it).clip;
        if (clip && !clip->Contains(world)) {
            continue;
        }
        if (const auto* button = dynamic_cast<const Button*>(*it)) {
            // A button that takes no taps does not end the search, so one drawn beneath it can
            // still be hit.
            if (button->TakesTaps() && button->TouchZoneContains(world)) {
                auto* hit = const_cast<Button*>(button);
                return {hit, EnclosingScrollView(*hit)};
            }
        } else if (const auto* view = dynamic_cast<const ScrollView*>(*it)) {
            // A scroll view ends the search wherever its clip holds the point, so buttons drawn
            // before it are out of reach there.
            if (view->WorldClipRect().Contains(world)) {
                return {nullptr, const_cast<ScrollView*>(view)};
            }
        }
    }
    return {};
}

void TouchInput::SetHovered(Button* button) {
    Button* previous = hovered.Get();
    if (previous == button) {
        return;
    }
    // Stored before either call, so a handler that asks HoveredButton already gets the new button.
    hovered = button;
    if (previous != nullptr) {
        previous->PointerExit();
    }
    if (button != nullptr) {
        button->PointerEnter();
    }
}

void TouchInput::Process(Scene& scene) {
    // Taken out first: an event queued by a handler during this loop waits for the next Process
    // call.
    const auto events = std::move(queue);
    queue.clear();
    for (const PointerEvent& event : events) {
        switch (event.kind) {
        case Kind::Down: {
            const Hit hit = HitTest(scene, event.screen);
            SetHovered(hit.button);
            pressed = hit.button;
            dragView = hit.scrollView;
            downAt = event.screen;
            downTime = scene.Clock().RealNow();
            down = true;
            dragging = false;
            if (hit.button != nullptr) {
                hit.button->PointerDown();
            }
            break;
        }
        case Kind::Move: {
            ScrollView* view = dragView.Get();
            // The distance is in screen coordinates and must exceed the limit: 12 still counts as
            // a press, 13 starts the drag.
            if (down && view != nullptr && !dragging &&
                Vec2::Distance(event.screen, downAt) > DRAG_DISTANCE) {
                dragging = true;
                if (Button* held = pressed.Get()) {
                    pressed.Reset();
                    held->PointerUp(false);
                }
                // The view is told the press point and time, not the current ones, so the DragTo
                // below spans the whole movement since the press.
                view->BeginDrag(scene.ScreenToWorld(downAt), downTime);
            }
            if (dragging && view != nullptr) {
                view->DragTo(scene.ScreenToWorld(event.screen));
                SetHovered(nullptr);
            } else {
                SetHovered(HitTest(scene, event.screen).button);
            }
            break;
        }
        case Kind::Up: {
            if (ScrollView* view = dragView.Get(); dragging && view != nullptr) {
                // The release may lie beyond the last move, so the view gets this position before
                // the drag ends.
                view->DragTo(scene.ScreenToWorld(event.screen));
                view->EndDrag();
            }
            down = false;
            dragging = false;
            dragView.Reset();
            const Hit hit = HitTest(scene, event.screen);
            Button* held = pressed.Get();
            pressed.Reset();
            SetHovered(hit.button);
            if (held != nullptr) {
                held->PointerUp(held == hit.button);
            }
            break;
        }
        case Kind::Leave:
            // Only the hover ends here; a press or drag goes on until an Up event.
            SetHovered(nullptr);
            break;
        case Kind::Wheel:
            if (ScrollView* view = HitTest(scene, event.screen).scrollView) {
                view->ScrollBy(event.amount);
            }
            break;
        }
    }
}

} // namespace tavik
