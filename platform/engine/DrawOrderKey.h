#pragma once

#include <cstdint>
#include <vector>

namespace tavik {

// Where a widget falls in the drawing order: one level per enclosing panel (its depth) and one
// for the widget (its depth), compared in turn; then the tree order. Each depth d is stored as
// 4·d + 2 so that "just behind" (−1) and "just in front" (+1) of a widget fit between depths.
struct DrawOrderKey {
    std::vector<std::int64_t> levels;
    std::uint32_t treeOrder = 0;

    static std::int64_t Level(int depth) { return static_cast<std::int64_t>(depth) * 4 + 2; }

    bool operator<(const DrawOrderKey& other) const {
        if (levels != other.levels) {
            return levels < other.levels;
        }
        return treeOrder < other.treeOrder;
    }
};

} // namespace tavik
