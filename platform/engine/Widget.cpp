/*
 * Keeps a UI rectangle's size, look and anchoring, and reports changes that affect its drawing.
 * Sizes, whether set directly or worked out from anchors, go through ApplySize, which clamps,
 * compares and notifies in one place. Anchors are resolved in the parent's space: Edge turns each
 * into a coordinate, UpdateAnchors combines the four into a size and a position, and PositionAlong
 * places the pivot. Activation and the per-frame FollowAnchors both lead to UpdateAnchors.
 */
#include "platform/engine/Widget.h"

#include "platform/engine/Panel.h"

#include <algorithm>
#include <cmath>

namespace tavik {
namespace {

// Where a widget of that size stands along one axis between the edges anchored on it: its pivot
// falls in proportion between two edges, and one edge pins its own side.
float PositionAlong(std::optional<float> low, std::optional<float> high, float pivot, float size,
                    float position) {
    if (low && high) {
        // Size plays no part here: edges at 10 and 50 with pivot 0.25 give 20, so a widget whose
        // kept aspect makes it narrower than the gap still sits in proportion.
        return *low + pivot * (*high - *low);
    }
    if (low) {
        return *low + pivot * size;
    }
    if (high) {
        return *high - (1 - pivot) * size;
    }
    return position;
}

} // namespace

void Widget::SetWidth(float width) {
    // The ratio can be 0 when taken from a widget of no width; such a widget is sized as if free,
    // which avoids dividing by zero.
    if (keepAspect != KeepAspect::Free && aspectRatio > 0) {
        ApplySize({width, width / aspectRatio});
    } else {
        ApplySize({width, size.y});
    }
}

void Widget::SetHeight(float height) {
    if (keepAspect != KeepAspect::Free && aspectRatio > 0) {
        ApplySize({height * aspectRatio, height});
    } else {
        ApplySize({size.x, height});
    }
}

void Widget::SetSize(float width, float height) {
    // The side that follows is ignored: based on height with ratio 2, SetSize(50, 100) gives 200
    // by 100.
    if (keepAspect == KeepAspect::BasedOnHeight) {
        SetHeight(height);
    } else if (keepAspect == KeepAspect::BasedOnWidth) {
        SetWidth(width);
    } else {
        ApplySize({width, height});
    }
}

void Widget::ApplySize(Vec2 newSize) {
    newSize = {std::max(0.0f, newSize.x), std::max(0.0f, newSize.y)};
    // An unchanged size stops here, so anchors followed every frame do not call OnSizeChanged
    // while the size holds.
    if (newSize == size) {
        return;
    }
    size = newSize;
    InvalidateShape();
    OnSizeChanged();
}

void Widget::InvalidateShape() {
    // A panel's rectangle is its children's clip.
    InvalidateDrawing(dynamic_cast<const Panel*>(this) != nullptr ? DrawChange::Placement
                                                                  : DrawChange::Look);
}

void Widget::SetPivot(Vec2 value) {
    if (value != pivot) {
        pivot = value;
        InvalidateShape();
    }
}

void Widget::SetColor(Color value) {
    if (value == color) {
        return;
    }
    // The alpha multiplies into every widget below.
    const bool faded = value.a != color.a;
    color = value;
    InvalidateDrawing(faded ? DrawChange::Placement : DrawChange::Look);
}

void Widget::SetDepth(int value) {
    if (value != depth) {
        depth = value;
        InvalidateDrawing(DrawChange::Order);
    }
}

void Widget::SetFillsLetterbox(bool fills) {
    if (fills != fillsLetterbox) {
        fillsLetterbox = fills;
        InvalidateDrawing(DrawChange::Look);
    }
}

void Widget::SetKeepAspect(KeepAspect mode) {
    // The ratio is taken only on leaving Free, replacing one set earlier; switching between the
    // two kept modes preserves it. With a height of 0 the old ratio stays, as there is nothing to
    // divide by.
    if (mode != KeepAspect::Free && keepAspect == KeepAspect::Free && size.y > 0) {
        aspectRatio = size.x / size.y;
    }
    keepAspect = mode;
}

void Widget::SetAspectRatio(float widthOverHeight) {
    if (widthOverHeight <= 0 || !std::isfinite(widthOverHeight)) {
        return;
    }
    aspectRatio = widthOverHeight;
    if (keepAspect == KeepAspect::BasedOnHeight) {
        ApplySize({size.y * aspectRatio, size.y});
    } else if (keepAspect == KeepAspect::BasedOnWidth) {
        ApplySize({size.x, size.x / aspectRatio});
    }
}

float Widget::FinalAlpha() const {
    float alpha = color.a;
    for (const Node* up = Parent(); up != nullptr; up = up->Parent()) {
        // Plain nodes on the way up are passed over without ending the walk.
        if (const auto* widget = dynamic_cast<const Widget*>(up)) {
            alpha *= widget->color.a;
        }
    }
    return alpha;
}

void Widget::SetDrawOrderReference(const Widget* reference, int side) {
    orderReference = reference;
    orderSide = side < 0 ? -1 : (side > 0 ? 1 : 0);
    InvalidateDrawing(DrawChange::Order);
}

std::array<Vec2, 4> Widget::WorldCorners() const {
    const Affine2D world = WorldTransform();
    const Rect r = LocalRect();
    return {world.Apply({r.MinX(), r.MinY()}), world.Apply({r.MinX(), r.MaxY()}),
            world.Apply({r.MaxX(), r.MaxY()}), world.Apply({r.MaxX(), r.MinY()})};
}

Rect Widget::WorldBounds() const {
    return Rect::Bounding(WorldCorners());
}

bool Widget::ContainsWorldPoint(Vec2 world) const {
    const Affine2D transform = WorldTransform();
    // A widget scaled to zero on an axis has no inverse and holds no point.
    if (!transform.IsInvertible()) {
        return false;
    }
    return LocalRect().Contains(transform.Inverse().Apply(world));
}

void Widget::SetAnchor(Node& target, float left, float bottom, float right, float top) {
    // Stored as left, right, bottom, top, unlike the parameter order; UpdateAnchors and the
    // accessors rely on these indices.
    std::array<Anchor, 4>& edges = Anchors();
    edges[0] = Anchor::To(target, 0, left);
    edges[1] = Anchor::To(target, 1, right);
    edges[2] = Anchor::To(target, 0, bottom);
    edges[3] = Anchor::To(target, 1, top);
}

void Widget::ClearAnchors() {
    anchors.reset();
}

std::array<Anchor, 4>& Widget::Anchors() {
    if (!anchors) {
        anchors = std::make_unique<std::array<Anchor, 4>>();
        NoteFollowsAnchors();
    }
    return *anchors;
}

bool Widget::HasAnchors() const {
    // The array can exist with nothing set, since reaching for an anchor through an accessor
    // creates it.
    return anchors && std::any_of(anchors->begin(), anchors->end(),
                                  [](const Anchor& anchor) { return anchor.IsSet(); });
}

// Finds one edge in the parent's space, trying a fixed value, then a line, then the target; none
// when there is no target either.
std::optional<float> Widget::Edge(const Anchor& anchor, bool horizontal) const {
    const auto axis = [horizontal](Vec2 point) { return horizontal ? point.x : point.y; };
    if (anchor.fixed) {
        return anchor.absolute;
    }
    if (anchor.line) {
        const float world = anchor.line();
        const Vec2 point = horizontal ? Vec2{world, 0} : Vec2{0, world};
        return axis(WorldToParent(point)) + anchor.absolute;
    }
    const Node* target = anchor.target.Get();
    if (target == nullptr) {
        return std::nullopt;
    }
    if (const auto* widget = dynamic_cast<const Widget*>(target)) {
        float low = 0;
        float high = 0;
        bool first = true;
        // The target may be turned relative to this parent, so its extent comes from all four
        // corners: 10 to 110 with relative 0.5 and absolute 5 puts the edge at 65.
        for (const Vec2& corner : widget->WorldCorners()) {
            const float value = axis(WorldToParent(corner));
            low = first ? value : std::min(low, value);
            high = first ? value : std::max(high, value);
            first = false;
        }
        return low + (high - low) * anchor.relative + anchor.absolute;
    }
    // A node that is no widget has no extent, so the relative part is left out.
    return axis(WorldToParent(target->WorldPosition())) + anchor.absolute;
}

void Widget::UpdateAnchors() {
    if (!anchors) {
        return;
    }
    const auto left = Edge((*anchors)[0], true);
    const auto right = Edge((*anchors)[1], true);
    const auto bottom = Edge((*anchors)[2], false);
    const auto top = Edge((*anchors)[3], false);
    if (!left && !right && !bottom && !top) {
        return;
    }
    Vec2 newSize = size;
    Vec2 newPosition = LocalPosition();

    // Two edges on an axis set its size, unless the aspect ties that size to the other axis's.
    const bool widthFollows = keepAspect == KeepAspect::BasedOnHeight && aspectRatio > 0;
    const bool heightFollows = keepAspect == KeepAspect::BasedOnWidth && aspectRatio > 0;
    if (left && right && !widthFollows) {
        newSize.x = *right - *left;
    }
    if (bottom && top && !heightFollows) {
        newSize.y = *top - *bottom;
    }
    // Comes after the edges to use the new height: ratio 2 and edges 100 apart give a width of
    // 200, even with left and right set.
    if (widthFollows) {
        newSize.x = newSize.y * aspectRatio;
    } else if (heightFollows) {
        newSize.y = newSize.x / aspectRatio;
    }
    // Takes the new size, since a single edge places the pivot by it: a right edge at 50, pivot
    // 0.5 and width 40 give 30.
    newPosition.x = PositionAlong(left, right, pivot.x, newSize.x, newPosition.x);
    newPosition.y = PositionAlong(bottom, top, pivot.y, newSize.y, newPosition.y);
    SetLocalPosition(newPosition);
    ApplySize(newSize);
}

void Widget::OnActivation(bool active) {
    // Runs whatever the update mode, so a widget not set to follow every frame is still placed
    // when it becomes active.
    if (active && HasAnchors()) {
        UpdateAnchors();
    }
}

void Widget::FollowAnchors() {
    if (anchorUpdate == AnchorUpdate::EveryFrame && HasAnchors()) {
        UpdateAnchors();
    }
}

} // namespace tavik
