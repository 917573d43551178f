#pragma once

#include "platform/engine/Collider.h"
#include "platform/engine/Vec2.h"

namespace tavik {

// A circle around its node's position (plus an offset in the node's space); its radius grows
// with the node's world scale (x).
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(Node& owner, float radius = 50) : Collider(owner), radius(radius) {}

    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value) { offset = value; }

    Vec2 WorldCenter() const;
    float WorldRadius() const;

    bool Touches(const Collider& other) const override { return other.TouchesCircle(*this); }
    bool TouchesCircle(const CircleCollider& circle) const override;
    bool TouchesBorder(const BorderCollider& border) const override;

private:
    float radius;
    Vec2 offset;
};

} // namespace tavik
