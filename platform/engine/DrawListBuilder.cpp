/*
 * Builds the list in two passes: Collect places and draws the active tree into one record per
 * node, parents first, then Build joins the widgets' commands in drawing order. Tree order alone
 * would not do, as depths can put a child behind its parent.
 */
#include "platform/engine/DrawListBuilder.h"

#include "platform/engine/DrawOrder.h"
#include "platform/engine/DrawRecord.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Widget.h"

#include <unordered_map>

namespace tavik {

namespace {

void Collect(const Node& node, const DrawRecord* parent, const Scene& scene,
             std::unordered_map<const Node*, DrawRecord>& records) {
    if (!node.ActiveInHierarchy() || node.IsDestroyed()) {
        return;
    }
    // The reference survives the insertions made for the children, because unordered_map does not
    // move its elements when it rehashes.
    DrawRecord& record = records[&node];
    record.Place(node, parent);
    if (const auto* widget = dynamic_cast<const Widget*>(&node)) {
        record.Draw(*widget, scene);
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Collect(*node.Child(i), &record, scene, records);
    }
}

} // namespace

DrawList DrawListBuilder::Build() const {
    std::unordered_map<const Node*, DrawRecord> records;
    Collect(scene.Root(), nullptr, scene, records);
    DrawList list;
    for (const Widget* widget : WidgetsInDrawOrder(scene.Root())) {
        // The ordering walk skips the same inactive and destroyed nodes as Collect, so each widget
        // it returns has a record.
        const DrawRecord& record = records.at(widget);
        if (record.shown) {
            list.insert(list.end(), record.commands.begin(), record.commands.end());
        }
    }
    return list;
}

} // namespace tavik
