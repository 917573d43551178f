#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Panel.h"

namespace tavik {

// A clipping panel whose content widget the pointer drags along one axis, kept inside its
// bounds, with a glide after release. The position is normalised as 0 = bottom (or left) end of
// the content showing, 1 = top (or right) end; content no larger than the view stays at 1 (top)
// or 0 (left). A drag that starts on a button cancels that button's press.
class ScrollView : public Panel {
public:
    enum class Axis { Vertical, Horizontal };

    explicit ScrollView(std::string name = {});

    // The widget moved by scrolling (usually a child); its rectangle is the scrolled extent.
    void SetContent(Widget* content);
    Widget* Content() const { return content.Get(); }
    Axis GetAxis() const { return axis; }
    void SetAxis(Axis value) { axis = value; }

    float NormalizedPosition() const;
    // Moves the content there at once (clamped) and stops a glide.
    void SetNormalizedPosition(float position);
    // Moves the content that far along the axis in the view's own units (clamped), stops a glide
    // and returns how far it went.
    float ScrollDistance(float delta);
    // How far the content may still move along the axis: towards lower values (<= 0), higher (>=
    // 0).
    std::pair<float, float> RoomToEnds() const;
    // Raised with the new normalised position whenever scrolling moves the content.
    Event<float>& OnScrolled() { return scrolledEvent; }

    // Glide slow-down: the speed is divided by e every 1 / rate seconds.
    void SetDecelerationRate(float perSecond) { decelerationRate = perSecond; }
    bool IsMoving() const { return dragging || velocity != 0; }

    // Pointer drags and wheel, from the scene's touch input (world points; the real time at
    // which the pointer went down).
    void BeginDrag(Vec2 world, double startTime);
    void DragTo(Vec2 world);
    void EndDrag();
    void ScrollBy(float units);

protected:
    void OnLayout() override;

private:
    // Content positions along the axis at both ends (0 and 1).
    std::pair<float, float> Ends() const;
    float Along(Vec2 v) const { return axis == Axis::Vertical ? v.y : v.x; }
    // Moves the content along the axis, clamped; true when it moved.
    bool MoveContent(float delta);

    NodeRef<Widget> content;
    Axis axis = Axis::Vertical;
    Event<float> scrolledEvent;
    bool dragging = false;
    float lastPointer = 0;
    double lastMoveTime = 0;
    float unmeasured = 0;
    float velocity = 0;
    float decelerationRate = 4;
};

} // namespace tavik
