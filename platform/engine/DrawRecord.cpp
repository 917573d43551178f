/*
 * Works out where a node lands from its parent's record, then decides whether a widget is in view
 * and collects its commands. Place must run on the parent first, since it reads the parent's
 * world, alpha and childClip, and before Draw, which uses the results. Draw clears the old
 * commands first, so a widget out of view keeps none.
 */
#include "platform/engine/DrawRecord.h"

#include "platform/engine/DrawContext.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Scene.h"

#include <array>

namespace tavik {

namespace {

// Edges count: what touches the visible area may still show a line or take a tap there.
bool Meet(const Rect& a, const Rect& b) {
    return a.MinX() <= b.MaxX() && b.MinX() <= a.MaxX() && a.MinY() <= b.MaxY() &&
           b.MinY() <= a.MaxY();
}

} // namespace

void DrawRecord::Place(const Node& node, const DrawRecord* parent) {
    world = parent != nullptr ? parent->world * node.LocalTransform() : node.LocalTransform();
    const float parentAlpha = parent != nullptr ? parent->alpha : 1.0f;
    clip = parent != nullptr ? parent->childClip : std::nullopt;
    childClip = clip;
    const auto* widget = dynamic_cast<const Widget*>(&node);
    alpha = widget != nullptr ? parentAlpha * widget->Alpha() : parentAlpha;
    // The rectangle goes into childClip alone, so a panel does not clip itself; nested panels
    // narrow it to their overlap.
    if (const auto* panel = dynamic_cast<const Panel*>(&node); panel && panel->Clipping()) {
        const Rect rect = panel->WorldClipRect();
        childClip = clip ? Rect::Intersection(*clip, rect) : rect;
    }
}

void DrawRecord::Draw(const Widget& widget, const Scene& scene) {
    commands.clear();
    const Vec2 screen = scene.ScreenSize();
    // The origin is the screen's centre: 800 by 600 gives x from -400 to 400 and y from -300 to
    // 300.
    Rect visible{-screen.x / 2, -screen.y / 2, screen.x, screen.y};
    if (clip) {
        visible = Rect::Intersection(visible, *clip);
    }
    // A widget that reports no coverage counts as in view.
    shown = true;
    if (const std::optional<Rect> covered = widget.LocalCoverage()) {
        const Rect& r = *covered;
        const std::array<Vec2, 4> corners{
            world.Apply({r.MinX(), r.MinY()}), world.Apply({r.MinX(), r.MaxY()}),
            world.Apply({r.MaxX(), r.MaxY()}), world.Apply({r.MaxX(), r.MinY()})};
        shown = Meet(Rect::Bounding(corners), visible);
    }
    if (shown) {
        DrawContext context(scene, widget, *this, commands);
        widget.Draw(context);
    }
}

} // namespace tavik
