#pragma once

#include "platform/engine/Widget.h"

#include <optional>

namespace tavik {

// A container of widgets: its content is drawn as one block at the panel's depth (see Widget),
// its alpha fades all of it, and with clipping on nothing of it shows outside its clip region.
// Screens and popups are panels. Draws nothing itself.
class Panel : public Widget {
public:
    explicit Panel(std::string name = {}) : Widget(std::move(name)) {}

    bool Clipping() const { return clipping; }
    void SetClipping(bool enabled);

    // The clip region in the panel's own space: its rectangle unless set apart.
    Rect ClipRegion() const { return clipRegion.value_or(LocalRect()); }
    // Centre and size of the clip region (where effects on a panel are placed).
    Vec2 ClipCenter() const { return ClipRegion().Center(); }
    Vec2 ClipSize() const { return ClipRegion().Size(); }
    void SetClipRegion(Vec2 center, Vec2 size);
    void ResetClipRegion();
    // The clip region in world space (panels are not turned, so it stays a rectangle).
    Rect WorldClipRect() const;

    // Its rectangle and its clip region (where a scroll view catches drags).
    std::optional<Rect> LocalCoverage() const override;

private:
    bool clipping = false;
    std::optional<Rect> clipRegion;
};

} // namespace tavik
