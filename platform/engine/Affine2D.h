#pragma once

#include "platform/engine/Rect.h"
#include "platform/engine/Vec2.h"

#include <array>

namespace tavik {

// A 2D affine transform: p' = (a·x + c·y + tx, b·x + d·y + ty). Nodes compose theirs from the
// local position, rotation and scale, parent first.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Translation × rotation (degrees, counter-clockwise) × scale.
    static Affine2D FromTrs(Vec2 position, float rotationDegrees, Vec2 scale);

    Affine2D operator*(const Affine2D& inner) const;
    Vec2 Apply(Vec2 point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    // The bounds of a transformed rectangle.
    Rect ApplyToRect(const Rect& rect) const {
        return Rect::Bounding(std::array<Vec2, 4>{
            Apply({rect.MinX(), rect.MinY()}), Apply({rect.MinX(), rect.MaxY()}),
            Apply({rect.MaxX(), rect.MaxY()}), Apply({rect.MaxX(), rect.MinY()})});
    }
    // A direction (no translation).
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // The inverse; the identity when the transform collapses (a zero scale), so callers never
    // divide by zero.
    Affine2D Inverse() const;
    bool IsInvertible() const;

    Vec2 Translation() const { return {tx, ty}; }
    // Lengths of the transformed unit axes.
    Vec2 Scale() const;
    // Angle of the transformed x axis, degrees counter-clockwise.
    float Rotation() const;
};

} // namespace tavik
