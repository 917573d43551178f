/*
 * Gathers the active widgets of a scene and returns them in drawing order. A depth-first walk
 * hands the world transform, the combined alpha, the clip rectangle and the depth levels of the
 * enclosing panels down from parent to child, and makes an entry for each widget it meets. Widgets
 * that follow a reference widget get their keys rewritten after the walk, because the reference
 * may come later in the tree. Sorting is the last step.
 */
#include "platform/engine/WidgetWalk.h"

#include "platform/engine/Panel.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Widget.h"

#include <algorithm>
#include <unordered_map>

namespace tavik {

namespace {

struct Walker {
    std::vector<VisitedWidget> visited;
    std::uint32_t order = 0;

    void Visit(const Node& node, const Affine2D& parentWorld,
               const std::vector<std::int64_t>& chain, float parentAlpha,
               const std::optional<Rect>& parentClip) {
        // Returning here drops the whole subtree, not just this node.
        if (!node.ActiveInHierarchy() || node.IsDestroyed()) {
            return;
        }
        const Affine2D world = parentWorld * node.LocalTransform();
        const std::vector<std::int64_t>* childChain = &chain;
        float childAlpha = parentAlpha;
        std::optional<Rect> childClip = parentClip;
        std::vector<std::int64_t> panelChain;

        if (const auto* widget = dynamic_cast<const Widget*>(&node)) {
            VisitedWidget entry;
            entry.widget = widget;
            entry.world = world;
            entry.alpha = parentAlpha * widget->Alpha();
            // A clipping panel is itself cut by its parents' clip alone; its own rectangle applies
            // to what lies below it.
            entry.clip = parentClip;
            entry.key.levels = chain;
            entry.key.levels.push_back(DrawOrderKey::Level(widget->Depth()));
            entry.key.treeOrder = order++;
            childAlpha = entry.alpha;
            if (const auto* panel = dynamic_cast<const Panel*>(widget)) {
                // Only panels add a level for their children: under a panel of depth 2, a widget
                // of depth 3 gets Level(2), Level(3), even with a plain widget between them.
                panelChain = entry.key.levels;
                childChain = &panelChain;
                if (panel->Clipping()) {
                    const Rect rect = panel->WorldClipRect();
                    childClip = parentClip ? Rect::Intersection(*parentClip, rect) : rect;
                }
            }
            visited.push_back(std::move(entry));
        }
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            Visit(*node.Child(i), world, *childChain, childAlpha, childClip);
        }
    }
};

} // namespace

std::vector<VisitedWidget> CollectWidgets(const Scene& scene) {
    Walker walker;
    walker.Visit(scene.Root(), Affine2D{}, {}, 1.0f, std::nullopt);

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
            // The tree order stays the widget's own. A reference that was not visited, an inactive
            // one for instance, leaves the key as it was.
            entry.key.levels = walker.visited[found->second].key.levels;
            entry.key.levels.back() += entry.widget->DrawOrderSide();
        }
    }
    std::stable_sort(walker.visited.begin(), walker.visited.end(),
                     [](const VisitedWidget& a, const VisitedWidget& b) { return a.key < b.key; });
    return std::move(walker.visited);
}

} // namespace tavik
