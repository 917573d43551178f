#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace tavik {

class Widget;

// The widgets that share one drawing-order key (see DrawOrderKey), in tree order, and the runs
// whose keys extend it by one level, lowest level first. Read depth first (a run's own widgets,
// then its next runs), the runs give the drawing order.
struct DrawOrderRun {
    struct Entry {
        std::uint64_t treeIndex = 0;
        // Left empty when the widget leaves, until the run is read again: it may be freed by then.
        const Widget* widget = nullptr;
    };

    DrawOrderRun* parent = nullptr;
    std::int64_t level = 0;
    std::vector<Entry> entries;
    bool holes = false;
    std::vector<std::unique_ptr<DrawOrderRun>> next;

    // The run one level further, made when missing.
    DrawOrderRun& Next(std::int64_t nextLevel);
    void Insert(const Widget& widget, std::uint64_t treeIndex);
    void Remove(const Widget& widget, std::uint64_t treeIndex);
    void DropHoles();
    bool Empty() const { return entries.empty() && next.empty(); }
};

} // namespace tavik
