#pragma once

#include "platform/engine/Vec2.h"

#include <algorithm>

namespace tavik {

// An axis-aligned rectangle given by its minimum corner and its size. In world space (y up) the
// minimum corner is the bottom-left one; in screen space (y down) it is the top-left one.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Rect&) const = default;

    constexpr float MinX() const { return x; }
    constexpr float MaxX() const { return x + width; }
    constexpr float MinY() const { return y; }
    constexpr float MaxY() const { return y + height; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

    // Edges count as inside, so a tap on a shared edge is not lost between two zones.
    constexpr bool Contains(Vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }

    // The common part of both; empty (zero size) when they do not meet.
    static Rect Intersection(const Rect& a, const Rect& b) {
        const float minX = std::max(a.x, b.x);
        const float minY = std::max(a.y, b.y);
        const float maxX = std::min(a.MaxX(), b.MaxX());
        const float maxY = std::min(a.MaxY(), b.MaxY());
        return {minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY)};
    }

    // The smallest rectangle holding both.
    static Rect Union(const Rect& a, const Rect& b) {
        const float minX = std::min(a.x, b.x);
        const float minY = std::min(a.y, b.y);
        return {minX, minY, std::max(a.MaxX(), b.MaxX()) - minX,
                std::max(a.MaxY(), b.MaxY()) - minY};
    }

    // The smallest rectangle holding every point given.
    template <typename Points>
    static Rect Bounding(const Points& points) {
        float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
        for (const Vec2& p : points) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

} // namespace tavik
