/*
 * Slides a content widget along one axis by changing its local position, between limits derived
 * from the clip region and the content's scaled rectangle. Scrolling goes through MoveContent,
 * which clamps the step and raises the event. A drag measures a velocity as it goes, and after
 * release OnLayout carries the content on with it, slowing it until it is slow enough or stops
 * moving.
 */
#include "platform/engine/ScrollView.h"

#include "platform/engine/Scene.h"

#include <algorithm>
#include <cmath>

namespace tavik {

namespace {
// Below this speed (units per second) a glide is over.
constexpr float REST_SPEED = 5;
// A pointer still for longer than this before release does not throw the content.
constexpr double HOLD_TIME = 0.15;
} // namespace

ScrollView::ScrollView(std::string name) : Panel(std::move(name)) {
    SetClipping(true);
}

void ScrollView::SetContent(Widget* widget) {
    content = widget;
}

// For a view from -50 to 50 and unscaled content from -150 to 150 this gives {100, -100}: the
// first end is the larger one, so callers sort the pair before clamping. Content that fits gets
// two equal ends, which pins it.
std::pair<float, float> ScrollView::Ends() const {
    const Widget* moved = content.Get();
    if (moved == nullptr) {
        return {0, 0};
    }
    const Rect view = ClipRegion();
    const Rect inner = moved->LocalRect();
    const Vec2 scale = moved->LocalScale();
    if (axis == Axis::Vertical) {
        // At 0 the content's bottom is on the view's bottom; at 1 its top on the view's top.
        const float atBottom = view.MinY() - inner.MinY() * scale.y;
        const float atTop = view.MaxY() - inner.MaxY() * scale.y;
        return inner.height * scale.y <= view.height ? std::pair{atTop, atTop}
                                                     : std::pair{atBottom, atTop};
    }
    const float atLeft = view.MinX() - inner.MinX() * scale.x;
    const float atRight = view.MaxX() - inner.MaxX() * scale.x;
    return inner.width * scale.x <= view.width ? std::pair{atLeft, atLeft}
                                               : std::pair{atLeft, atRight};
}

float ScrollView::NormalizedPosition() const {
    const Widget* moved = content.Get();
    const auto [start, end] = Ends();
    // Equal ends would make the division below 0 / 0.
    if (moved == nullptr || start == end) {
        return axis == Axis::Vertical ? 1.0f : 0.0f;
    }
    const float at = Along(moved->LocalPosition());
    return std::clamp((at - start) / (end - start), 0.0f, 1.0f);
}

void ScrollView::SetNormalizedPosition(float position) {
    Widget* moved = content.Get();
    if (moved == nullptr) {
        return;
    }
    velocity = 0;
    const auto [start, end] = Ends();
    // With ends 100 and -100, position 0.25 gives a target of 50.
    const float target = start + (end - start) * std::clamp(position, 0.0f, 1.0f);
    MoveContent(target - Along(moved->LocalPosition()));
}

std::pair<float, float> ScrollView::RoomToEnds() const {
    const Widget* moved = content.Get();
    if (moved == nullptr) {
        return {0, 0};
    }
    const auto [start, end] = Ends();
    const float at = Along(moved->LocalPosition());
    // With ends 100 and -100 and the content at 40, the room is {-140, 60}. The outer min and max
    // keep the signs right when the content lies outside its ends, as after a resize.
    return {std::min(0.0f, std::min(start, end) - at), std::max(0.0f, std::max(start, end) - at)};
}

float ScrollView::ScrollDistance(float delta) {
    const Widget* moved = content.Get();
    if (moved == nullptr) {
        return 0;
    }
    velocity = 0;
    const float before = Along(moved->LocalPosition());
    MoveContent(delta);
    return Along(moved->LocalPosition()) - before;
}

bool ScrollView::MoveContent(float delta) {
    Widget* moved = content.Get();
    if (moved == nullptr) {
        return false;
    }
    const auto [start, end] = Ends();
    Vec2 position = moved->LocalPosition();
    const float before = Along(position);
    const float after = std::clamp(before + delta, std::min(start, end), std::max(start, end));
    // No event is raised without movement, and the false result tells OnLayout that the glide is
    // over.
    if (after == before) {
        return false;
    }
    (axis == Axis::Vertical ? position.y : position.x) = after;
    moved->SetLocalPosition(position);
    // Listeners may ask for tree changes; holding a walk makes those wait until the event has been
    // raised.
    Scene::ScopedWalk walk(GetScene());
    scrolledEvent.Invoke(NormalizedPosition());
    return true;
}

void ScrollView::BeginDrag(Vec2 world, double startTime) {
    dragging = true;
    velocity = 0;
    unmeasured = 0;
    lastPointer = Along(WorldToLocal(world));
    lastMoveTime = startTime;
}

void ScrollView::DragTo(Vec2 world) {
    if (!dragging) {
        return;
    }
    const float pointer = Along(WorldToLocal(world));
    const float delta = pointer - lastPointer;
    // Movement across the axis leaves lastMoveTime alone, so it counts as holding still in
    // EndDrag.
    if (delta == 0) {
        return;
    }
    lastPointer = pointer;
    // Several moves can come in one frame; the speed is measured between frames.
    unmeasured += delta;
    const double now = GetScene() != nullptr ? GetScene()->Clock().RealNow() : 0;
    // Only the first move at a new clock time sets the speed; later ones are carried over. A move
    // of 6 units after 0.02 s gives 300 units per second, and 4 more in the same frame count
    // towards the next measurement.
    if (now > lastMoveTime) {
        velocity = static_cast<float>(unmeasured / (now - lastMoveTime));
        unmeasured = 0;
        lastMoveTime = now;
    }
    MoveContent(delta);
}

void ScrollView::EndDrag() {
    dragging = false;
    const double now = GetScene() != nullptr ? GetScene()->Clock().RealNow() : 0;
    if (now - lastMoveTime > HOLD_TIME) {
        velocity = 0; // held still before letting go: no glide
    }
    if (velocity != 0) {
        // The glide advances in OnLayout, so it needs a layout pass to start.
        RequestLayout();
    }
}

void ScrollView::ScrollBy(float units) {
    velocity = 0;
    MoveContent(units);
}

void ScrollView::OnLayout() {
    // A drag stops the glide; letting go starts the next one.
    if (dragging || velocity == 0 || GetScene() == nullptr) {
        SettleLayout();
        return;
    }
    const auto dt = static_cast<float>(GetScene()->Time().realDeltaTime);
    // A step cut short by an end still counts as movement; the glide stops on the following pass,
    // when nothing moves.
    if (!MoveContent(velocity * dt)) {
        velocity = 0; // hit an end
        SettleLayout();
        return;
    }
    // Exponential decay does not depend on how time is split into frames. At rate 4, a speed of
    // 100 falls below REST_SPEED after about 0.75 s.
    velocity *= std::exp(-decelerationRate * dt);
    if (std::fabs(velocity) < REST_SPEED) {
        velocity = 0;
        SettleLayout();
    }
}

} // namespace tavik
