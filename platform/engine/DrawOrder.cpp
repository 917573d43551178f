#include "platform/engine/DrawOrder.h"

#include "platform/engine/DrawOrderKey.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Widget.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace tavik {

namespace {

// A widget's key (see DrawOrderKey) without a copy of its panels' levels: the chain of its
// enclosing panels is shared by everything they hold, and its own level comes last.
struct Ordered {
    const Widget* widget = nullptr;
    const std::vector<std::int64_t>* chain = nullptr;
    std::int64_t level = 0;
    std::uint32_t treeOrder = 0;
};

bool Before(const Ordered& a, const Ordered& b) {
    // Compares chain + level of each, as DrawOrderKey compares its levels.
    const std::vector<std::int64_t>& x = *a.chain;
    const std::vector<std::int64_t>& y = *b.chain;
    const std::size_t common = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (x[i] != y[i]) {
            return x[i] < y[i];
        }
    }
    if (x.size() != y.size()) {
        // The shorter one's own level meets the longer one's next chain level.
        const std::int64_t mine = x.size() < y.size() ? a.level : x[common];
        const std::int64_t theirs = x.size() < y.size() ? y[common] : b.level;
        if (mine != theirs) {
            return mine < theirs;
        }
        // Equal so far: the shorter key is a prefix of the longer one.
        return x.size() < y.size();
    }
    if (a.level != b.level) {
        return a.level < b.level;
    }
    return a.treeOrder < b.treeOrder;
}

struct Walker {
    std::vector<Ordered> visited;
    // Stable addresses: entries point at them.
    std::deque<std::vector<std::int64_t>> chains;
    std::uint32_t order = 0;

    void Visit(const Node& node, const std::vector<std::int64_t>& chain) {
        if (!node.ActiveInHierarchy() || node.IsDestroyed()) {
            return;
        }
        const std::vector<std::int64_t>* childChain = &chain;
        if (const auto* widget = dynamic_cast<const Widget*>(&node)) {
            const std::int64_t level = DrawOrderKey::Level(widget->Depth());
            visited.push_back({widget, &chain, level, order++});
            if (dynamic_cast<const Panel*>(widget) != nullptr) {
                std::vector<std::int64_t>& panelChain = chains.emplace_back(chain);
                panelChain.push_back(level);
                childChain = &panelChain;
            }
        }
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            Visit(*node.Child(i), *childChain);
        }
    }
};

} // namespace

std::vector<const Widget*> WidgetsInDrawOrder(const Node& root) {
    Walker walker;
    const std::vector<std::int64_t> top;
    walker.Visit(root, top);

    std::unordered_map<const Widget*, std::size_t> index;
    for (std::size_t i = 0; i < walker.visited.size(); ++i) {
        if (walker.visited[i].widget->DrawOrderReference() != nullptr) {
            index.reserve(walker.visited.size());
            for (std::size_t j = 0; j < walker.visited.size(); ++j) {
                index.emplace(walker.visited[j].widget, j);
            }
            break;
        }
    }
    // Drawn just in front of or behind another: its chain and level, moved by a side.
    for (auto& entry : walker.visited) {
        const Widget* reference = entry.widget->DrawOrderReference();
        if (reference == nullptr || reference == entry.widget) {
            continue;
        }
        if (const auto found = index.find(reference); found != index.end()) {
            const Ordered& target = walker.visited[found->second];
            entry.chain = target.chain;
            entry.level = target.level + entry.widget->DrawOrderSide();
        }
    }
    std::stable_sort(walker.visited.begin(), walker.visited.end(), Before);
    std::vector<const Widget*> widgets;
    widgets.reserve(walker.visited.size());
    for (const Ordered& entry : walker.visited) {
        widgets.push_back(entry.widget);
    }
    return widgets;
}

} // namespace tavik
