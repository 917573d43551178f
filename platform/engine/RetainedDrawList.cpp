#include "platform/engine/RetainedDrawList.h"

#include "platform/engine/DrawOrder.h"
#include "platform/engine/DrawRecord.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Widget.h"

namespace tavik {

void RetainedDrawList::NoteChange(DrawChange change) {
    changed = true;
    if (change == DrawChange::Order) {
        orderChanged = true;
    }
}

void RetainedDrawList::Refresh() {
    if (!changed) {
        return;
    }
    changed = false;
    if (orderChanged) {
        orderChanged = false;
        order = WidgetsInDrawOrder(scene.Root());
    }
    // Drawing never changes the tree, so the walk may take it as non-const.
    Update(const_cast<Node&>(scene.Root()), nullptr, false);
    Assemble();
    ++version;
}

const DrawList& RetainedDrawList::List() {
    Refresh();
    return list;
}

const std::vector<const Widget*>& RetainedDrawList::ShownWidgets() {
    Refresh();
    return shown;
}

const DrawRecord& RetainedDrawList::RecordOf(const Node& node) {
    return node.drawRecord;
}

void RetainedDrawList::Update(Node& node, const DrawRecord* parent, bool placed) {
    const std::uint8_t flags = node.drawFlags;
    node.drawFlags = 0;
    placed = placed || (flags & Node::PLACEMENT_CHANGED) != 0;
    if (placed) {
        node.drawRecord.Place(node, parent);
    }
    if (placed || (flags & Node::LOOK_CHANGED) != 0) {
        if (const auto* widget = dynamic_cast<const Widget*>(&node)) {
            node.drawRecord.Draw(*widget, scene);
            ++redrawn;
        }
    }
    if (!placed && (flags & Node::BELOW_CHANGED) == 0) {
        return;
    }
    for (const auto& child : node.children) {
        if (child->live && !child->destroyRequested) {
            Update(*child, &node.drawRecord, placed);
        }
    }
}

void RetainedDrawList::Assemble() {
    list.clear();
    shown.clear();
    for (const Widget* widget : order) {
        const DrawRecord& record = RecordOf(*widget);
        if (record.shown) {
            shown.push_back(widget);
            list.insert(list.end(), record.commands.begin(), record.commands.end());
        }
    }
}

} // namespace tavik
