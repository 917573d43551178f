#include "platform/engine/DrawOrder.h"

#include "platform/engine/DrawOrderKey.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Widget.h"

#include <algorithm>
#include <unordered_map>

namespace tavik {

namespace {

struct Ordered {
    const Widget* widget = nullptr;
    DrawOrderKey key;
};

struct Walker {
    std::vector<Ordered> visited;
    std::uint32_t order = 0;

    void Visit(const Node& node, const std::vector<std::int64_t>& chain) {
        if (!node.ActiveInHierarchy() || node.IsDestroyed()) {
            return;
        }
        const std::vector<std::int64_t>* childChain = &chain;
        std::vector<std::int64_t> panelChain;
        if (const auto* widget = dynamic_cast<const Widget*>(&node)) {
            Ordered entry;
            entry.widget = widget;
            entry.key.levels = chain;
            entry.key.levels.push_back(DrawOrderKey::Level(widget->Depth()));
            entry.key.treeOrder = order++;
            if (dynamic_cast<const Panel*>(widget) != nullptr) {
                panelChain = entry.key.levels;
                childChain = &panelChain;
            }
            visited.push_back(std::move(entry));
        }
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            Visit(*node.Child(i), *childChain);
        }
    }
};

} // namespace

std::vector<const Widget*> WidgetsInDrawOrder(const Node& root) {
    Walker walker;
    walker.Visit(root, {});

    std::unordered_map<const Widget*, std::size_t> index;
    for (std::size_t i = 0; i < walker.visited.size(); ++i) {
        index.emplace(walker.visited[i].widget, i);
    }
    for (auto& entry : walker.visited) {
        const Widget* reference = entry.widget->DrawOrderReference();
        if (reference == nullptr || reference == entry.widget) {
            continue;
        }
        if (const auto found = index.find(reference); found != index.end()) {
            entry.key.levels = walker.visited[found->second].key.levels;
            entry.key.levels.back() += entry.widget->DrawOrderSide();
        }
    }
    std::stable_sort(walker.visited.begin(), walker.visited.end(),
                     [](const Ordered& a, const Ordered& b) { return a.key < b.key; });
    std::vector<const Widget*> widgets;
    widgets.reserve(walker.visited.size());
    for (const Ordered& entry : walker.visited) {
        widgets.push_back(entry.widget);
    }
    return widgets;
}

} // namespace tavik
