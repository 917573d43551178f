/*
 * Keeps a panel's clipping state and turns it into rectangles; the setters report a placement
 * change to the draw list.
 */
#include "platform/engine/Panel.h"

namespace tavik {

void Panel::SetClipping(bool enabled) {
    if (enabled != clipping) {
        clipping = enabled;
        InvalidateDrawing(DrawChange::Placement);
    }
}

void Panel::SetClipRegion(Vec2 center, Vec2 size) {
    // Rect takes its minimum corner first: centre (10, 0) with size (4, 2) gives (8, -1, 4, 2).
    clipRegion = Rect{center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    InvalidateDrawing(DrawChange::Placement);
}

void Panel::ResetClipRegion() {
    clipRegion.reset();
    InvalidateDrawing(DrawChange::Placement);
}

std::optional<Rect> Panel::LocalCoverage() const {
    return Rect::Union(LocalRect(), ClipRegion());
}

Rect Panel::WorldClipRect() const {
    const Affine2D world = WorldTransform();
    const Rect r = ClipRegion();
    // A negative scale swaps minimum and maximum, so the bounds are taken over the transformed
    // corners.
    const std::array<Vec2, 4> corners{
        world.Apply({r.MinX(), r.MinY()}), world.Apply({r.MinX(), r.MaxY()}),
        world.Apply({r.MaxX(), r.MaxY()}), world.Apply({r.MaxX(), r.MinY()})};
    return Rect::Bounding(corners);
}

} // namespace tavik
