#include "platform/engine/TouchInput.h"

#include "platform/engine/Button.h"
#include "platform/engine/Scene.h"
#include "platform/engine/WidgetWalk.h"

namespace tavik {

Button* TouchInput::PressedButton() const {
    return pressed.Get();
}

Button* TouchInput::HoveredButton() const {
    return hovered.Get();
}

Button* TouchInput::HitTest(const Scene& scene, Vec2 screen) {
    const Vec2 world = scene.ScreenToWorld(screen);
    const std::vector<VisitedWidget> widgets = CollectWidgets(scene);
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        const auto* button = dynamic_cast<const Button*>(it->widget);
        if (button == nullptr || !button->TakesTaps()) {
            continue;
        }
        if (it->clip && !it->clip->Contains(world)) {
            continue;
        }
        if (button->TouchZoneContains(world)) {
            return const_cast<Button*>(button);
        }
    }
    return nullptr;
}

void TouchInput::SetHovered(Button* button) {
    Button* previous = hovered.Get();
    if (previous == button) {
        return;
    }
    hovered = button;
    if (previous != nullptr) {
        previous->PointerExit();
    }
    if (button != nullptr) {
        button->PointerEnter();
    }
}

void TouchInput::Process(Scene& scene) {
    const auto events = std::move(queue);
    queue.clear();
    for (const PointerEvent& event : events) {
        switch (event.kind) {
        case Kind::Down: {
            Button* hit = HitTest(scene, event.screen);
            SetHovered(hit);
            pressed = hit;
            if (hit != nullptr) {
                hit->PointerDown();
            }
            break;
        }
        case Kind::Move:
            SetHovered(HitTest(scene, event.screen));
            break;
        case Kind::Up: {
            Button* hit = HitTest(scene, event.screen);
            Button* held = pressed.Get();
            pressed.Reset();
            SetHovered(hit);
            if (held != nullptr) {
                held->PointerUp(held == hit);
            }
            break;
        }
        case Kind::Leave:
            SetHovered(nullptr);
            break;
        }
    }
}

} // namespace tavik
