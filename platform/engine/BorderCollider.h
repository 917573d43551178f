#pragma once

#include "platform/engine/Collider.h"
#include "platform/engine/Rect.h"

#include <optional>

namespace tavik {

// The outline of a rectangle, like a chain of four edges: a circle touches it while it reaches
// or crosses an edge, from inside or outside; a circle wholly inside or wholly outside does not.
// The rectangle is its widget's (when the node is one) or a size set apart, centred on the node.
class BorderCollider final : public Collider {
public:
    explicit BorderCollider(Node& owner) : Collider(owner) {}

    void SetSize(Vec2 size) { ownSize = size; }
    void ResetSize() { ownSize.reset(); }
    Rect WorldRect() const;

    bool Touches(const Collider& other) const override { return other.TouchesBorder(*this); }
    bool TouchesCircle(const CircleCollider& circle) const override;
    bool TouchesBorder(const BorderCollider&) const override { return false; }

private:
    std::optional<Vec2> ownSize;
};

} // namespace tavik
