#include "platform/engine/RetainedDrawList.h"

#include "platform/engine/DrawRecord.h"
#include "platform/engine/OffViewTweens.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Widget.h"

namespace tavik {

void RetainedDrawList::NoteChange(DrawChange change) {
    changed = true;
    if (change == DrawChange::Order) {
        orderChanged = true;
    }
}

void RetainedDrawList::SubtreeWithdrawn(Node& node) {
    order.Withdraw(node);
    NoteChange(DrawChange::Order);
}

void RetainedDrawList::Refresh() {
    if (!changed) {
        return;
    }
    // The walks never change the tree, so they may take it as non-const.
    Node& root = const_cast<Node&>(scene.Root());
    while (changed) {
        changed = false;
        if (orderChanged) {
            orderChanged = false;
            order.Refresh(root);
            shownChanged = true;
        }
        Update(root, nullptr, false);
        // Looping tweens sleep or wake as their nodes go out of view or come back; a woken one
        // moves its node, walked again before the list is assembled.
        checking.swap(viewChecks);
        for (Node* node : checking) {
            OffViewTweens::Check(*node, scene);
        }
        checking.clear();
    }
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
            const bool wasShown = node.drawRecord.shown;
            node.drawRecord.Draw(*widget, scene);
            shownChanged = shownChanged || node.drawRecord.shown != wasShown;
            ++redrawn;
        }
    }
    if (node.viewWatchers != 0 && (placed || flags != 0)) {
        viewChecks.push_back(&node);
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
    // Most changes leave the same widgets in view: only their commands are copied again.
    if (shownChanged) {
        shownChanged = false;
        shown.clear();
        for (const Widget* widget : order.Widgets()) {
            if (RecordOf(*widget).shown) {
                shown.push_back(widget);
            }
        }
    }
    list.clear();
    for (const Widget* widget : shown) {
        const DrawList& commands = RecordOf(*widget).commands;
        list.insert(list.end(), commands.begin(), commands.end());
    }
}

} // namespace tavik
