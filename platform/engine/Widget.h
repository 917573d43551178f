#pragma once

#include "platform/engine/Anchor.h"
#include "platform/engine/Color.h"
#include "platform/engine/Node.h"
#include "platform/engine/Rect.h"

#include <array>
#include <memory>
#include <optional>

namespace tavik {

class DrawContext;

// How a widget keeps its proportions: free, or the other side follows the width or the height
// (setting either side then sets both).
enum class KeepAspect { Free, BasedOnWidth, BasedOnHeight };

// A rectangle of the user interface: size, pivot, colour, drawing depth and anchors. A bare
// Widget draws nothing; it groups and places other widgets. Its alpha multiplies into every
// widget below it when drawn.
//
// Drawing order: inside the nearest Panel above it, widgets are ordered by depth (lower first),
// whatever their nesting; a Panel's own content is drawn as one block, ordered among its
// parent panel's widgets by the Panel's depth; equal depths draw in tree order.
class Widget : public Node {
public:
    explicit Widget(std::string name = {}) : Node(std::move(name)) {}

    float Width() const { return size.x; }
    float Height() const { return size.y; }
    Vec2 Size() const { return size; }
    void SetWidth(float width);
    void SetHeight(float height);
    void SetSize(float width, float height);

    // The point of the rectangle at the node's position: (0, 0) bottom-left, (0.5, 0.5) centre,
    // (1, 1) top-right. Centre by default.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);

    Color GetColor() const { return color; }
    void SetColor(Color value);
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }
    // This widget's alpha times every ancestor widget's.
    float FinalAlpha() const;

    int Depth() const { return depth; }
    void SetDepth(int value);
    // Draws just in front of (side +1) or just behind (side -1) another widget instead of at its
    // own depth, as particle effects beside the widget they decorate; nullptr restores.
    void SetDrawOrderReference(const Widget* reference, int side);
    const Widget* DrawOrderReference() const { return orderReference.Get(); }
    int DrawOrderSide() const { return orderSide; }

    // The plain rectangles it draws run on into the letterbox bars where they reach the edge of
    // the UI space, so a backdrop fills the whole window.
    void SetFillsLetterbox(bool fills);
    bool FillsLetterbox() const { return fillsLetterbox; }

    KeepAspect GetKeepAspect() const { return keepAspect; }
    // Width / height kept; taken from the current size when not given.
    float AspectRatio() const { return aspectRatio; }
    void SetKeepAspect(KeepAspect mode);
    void SetAspectRatio(float widthOverHeight);

    // The rectangle in the widget's own space (pivot at the origin).
    Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> WorldCorners() const;
    Rect WorldBounds() const;
    // True when the world point lies on the rectangle.
    bool ContainsWorldPoint(Vec2 world) const;

    // --- Anchors ------------------------------------------------------------------------------

    Anchor& LeftAnchor() { return Anchors()[0]; }
    Anchor& RightAnchor() { return Anchors()[1]; }
    Anchor& BottomAnchor() { return Anchors()[2]; }
    Anchor& TopAnchor() { return Anchors()[3]; }
    // All four edges on the target's edges, moved by the given absolute offsets.
    void SetAnchor(Node& target, float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Forgets every anchor (the widget then keeps its place and size).
    void ClearAnchors();
    bool HasAnchors() const;
    // Moves and sizes the widget from its anchors, now.
    void UpdateAnchors();
    AnchorUpdate GetAnchorUpdate() const { return anchorUpdate; }
    void SetAnchorUpdate(AnchorUpdate mode) { anchorUpdate = mode; }

    // Emits this widget's own drawing (not its children's). Called by the draw list.
    virtual void Draw(DrawContext& /*context*/) const {}
    // What it covers in its own space, drawing and taps together: the draw list leaves it out
    // (no drawing, no taps) while that lies outside the screen or its clip. None when it may
    // draw anywhere.
    virtual std::optional<Rect> LocalCoverage() const { return LocalRect(); }

protected:
    // The size changed (labels lay their text out again).
    virtual void OnSizeChanged() {}
    void OnActivation(bool active) override;

private:
    friend class Scene;

    // Once per frame after the contacts (before OnLayout): anchors set to follow every frame
    // move and size the widget.
    void FollowAnchors();
    void ApplySize(Vec2 newSize);
    void InvalidateShape();
    std::array<Anchor, 4>& Anchors();
    std::optional<float> Edge(const Anchor& anchor, bool horizontal) const;

    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};
    Color color;
    int depth = 0;
    NodeRef<const Widget> orderReference;
    int orderSide = 0;
    bool fillsLetterbox = false;
    KeepAspect keepAspect = KeepAspect::Free;
    float aspectRatio = 1;
    // Made on first use: most widgets have none, and the frame asks every widget for them.
    std::unique_ptr<std::array<Anchor, 4>> anchors;
    AnchorUpdate anchorUpdate = AnchorUpdate::EveryFrame;
};

} // namespace tavik
