/*
 * Builds, chains, inverts and takes apart 2D transforms, with the images of the x and y axes in
 * (a, b) and (c, d).
 */
#include "platform/engine/Affine2D.h"

#include <cmath>

namespace tavik {

namespace {
constexpr double PI = 3.14159265358979323846;
}

Affine2D Affine2D::FromTrs(Vec2 position, float rotationDegrees, Vec2 scale) {
    const double radians = rotationDegrees * PI / 180.0;
    const auto cosine = static_cast<float>(std::cos(radians));
    const auto sine = static_cast<float>(std::sin(radians));
    return {cosine * scale.x, sine * scale.x, -sine * scale.y,
            cosine * scale.y, position.x,     position.y};
}

Affine2D Affine2D::operator*(const Affine2D& inner) const {
    // The inner transform acts first, so its translation also passes through the outer rotation
    // and scale.
    return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

bool Affine2D::IsInvertible() const {
    // Same limit as in Inverse, so true here means a real inverse there.
    return std::fabs(a * d - b * c) > 1e-12f;
}

Affine2D Affine2D::Inverse() const {
    const float det = a * d - b * c;
    if (std::fabs(det) <= 1e-12f) {
        return {};
    }
    const float ia = d / det;
    const float ib = -b / det;
    const float ic = -c / det;
    const float id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Vec2 Affine2D::Scale() const {
    // Lengths carry no sign, so a mirrored axis reads as positive.
    return {std::hypot(a, b), std::hypot(c, d)};
}

float Affine2D::Rotation() const {
    return static_cast<float>(std::atan2(b, a) * 180.0 / PI);
}

} // namespace tavik
