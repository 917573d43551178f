#include "platform/engine/SortedDrawOrder.h"

#include "platform/engine/DrawOrderKey.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Widget.h"

#include <algorithm>
#include <cassert>

namespace tavik {

namespace {

// Between two nodes after the whole tree is numbered, and at most between two added one after
// the other: appends at one place take many before the gap runs out.
constexpr std::uint64_t SPACING = std::uint64_t{1} << 32;
constexpr std::uint64_t APPEND_STEP = std::uint64_t{1} << 16;

std::uint64_t CountNodes(const Node& node) {
    std::uint64_t count = 1;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        count += CountNodes(*node.Child(i));
    }
    return count;
}

} // namespace

DrawRecord& SortedDrawOrder::RecordOf(const Widget& widget) {
    // The order is the draw list's own part of the record; the widget stays const.
    return const_cast<DrawRecord&>(static_cast<const Node&>(widget).drawRecord);
}

void SortedDrawOrder::Leave(Node& node) {
    if (const auto* widget = dynamic_cast<const Widget*>(&node)) {
        Remove(*widget);
        ForgetReferrer(*widget);
    }
}

void SortedDrawOrder::Withdraw(Node& node) {
    Leave(node);
    for (const auto& child : node.children) {
        if (child->live) {
            Withdraw(*child);
        }
    }
}

void SortedDrawOrder::NoteAttached(Node& node) {
    if (numbersStale) {
        return;
    }
    // The last node before it in tree order: its previous sibling's last descendant, or its
    // parent. The first after: the next sibling of it or of its nearest ancestor that has one.
    // A node joins as its parent's last child, so the nodes after it follow the parent's.
    const Node& parent = *node.parent;
    assert(!parent.children.empty() && parent.children.back().get() == &node);
    const Node* before = &parent;
    if (parent.children.size() > 1) {
        before = parent.children[parent.children.size() - 2].get();
        while (!before->children.empty()) {
            before = before->children.back().get();
        }
    }
    std::uint64_t after = UINT64_MAX;
    for (const Node* up = &parent; up->parent != nullptr; up = up->parent) {
        if (const Node* next = up->parent->Child(up->SiblingIndex() + 1)) {
            after = next->drawRecord.treeIndex;
            break;
        }
    }
    const std::uint64_t first = before->drawRecord.treeIndex;
    assert(after > first);
    const std::uint64_t step = std::min(APPEND_STEP, (after - first) / (CountNodes(node) + 1));
    if (step == 0) {
        numbersStale = true;
        return;
    }
    nextIndex = first + step;
    Number(node, step);
}

void SortedDrawOrder::Refresh(Node& root) {
    if (numbersStale) {
        numbersStale = false;
        nextIndex = 0;
        Number(root, SPACING);
        Reindex(top);
    }
    Reorder(root, top, false);
    PlaceReferrers();
    widgets.clear();
    Read(top);
}

void SortedDrawOrder::Number(Node& node, std::uint64_t step) {
    node.drawRecord.treeIndex = nextIndex;
    nextIndex += step;
    for (const auto& child : node.children) {
        Number(*child, step);
    }
}

void SortedDrawOrder::Reindex(DrawOrderRun& run) {
    run.DropHoles();
    for (DrawOrderRun::Entry& entry : run.entries) {
        entry.treeIndex = RecordOf(*entry.widget).treeIndex;
    }
    for (const auto& next : run.next) {
        Reindex(*next);
    }
}

void SortedDrawOrder::Reorder(Node& node, DrawOrderRun& scope, bool all) {
    const std::uint8_t flags = node.drawFlags & (Node::ORDER_CHANGED | Node::ORDER_MOVED);
    node.drawFlags &= static_cast<std::uint8_t>(~(Node::ORDER_CHANGED | Node::ORDER_MOVED));
    all = all || (flags & Node::ORDER_MOVED) != 0;
    DrawOrderRun* childScope = &scope;
    if (const auto* widget = dynamic_cast<const Widget*>(&node)) {
        if (all || flags != 0) {
            Place(*widget, scope);
        }
        if (dynamic_cast<const Panel*>(widget) != nullptr) {
            // A panel's content is keyed by the panel's own depth, whatever its reference.
            childScope = &scope.Next(DrawOrderKey::Level(widget->Depth()));
            all = all || flags != 0;
        }
    }
    if (!all && (node.drawFlags & Node::BELOW_CHANGED) == 0) {
        return;
    }
    // Most marks below are of looks and placements: those children are passed over unvisited.
    constexpr std::uint8_t visit = Node::ORDER_CHANGED | Node::ORDER_MOVED | Node::BELOW_CHANGED;
    for (const auto& child : node.children) {
        if (child->live && !child->destroyRequested && (all || (child->drawFlags & visit) != 0)) {
            Reorder(*child, *childScope, all);
        }
    }
}

void SortedDrawOrder::Place(const Widget& widget, DrawOrderRun& scope) {
    Remove(widget);
    if (widget.DrawOrderReference() != nullptr) {
        DrawRecord& record = RecordOf(widget);
        if (!record.referring) {
            record.referring = true;
            referrers.push_back(&widget);
        }
        return;
    }
    Insert(widget, scope.Next(DrawOrderKey::Level(widget.Depth())));
}

void SortedDrawOrder::PlaceReferrers() {
    if (referrers.empty()) {
        return;
    }
    // A referrer takes its target's key as it stands when its turn comes in tree order: moved
    // already when the target is an earlier referrer, its own otherwise.
    std::sort(referrers.begin(), referrers.end(), [](const Widget* a, const Widget* b) {
        return RecordOf(*a).treeIndex < RecordOf(*b).treeIndex;
    });
    for (const Widget* referrer : referrers) {
        Remove(*referrer);
    }
    for (const Widget* referrer : referrers) {
        const Widget* target = referrer->DrawOrderReference();
        const bool drawn = target != nullptr && target != referrer &&
                           target->GetScene() == referrer->GetScene() &&
                           (RecordOf(*target).orderRun != nullptr || RecordOf(*target).referring);
        if (!drawn) {
            Insert(*referrer, BaseRun(*referrer));
            continue;
        }
        const DrawRecord& aimed = RecordOf(*target);
        DrawOrderRun& at = aimed.referring && aimed.treeIndex < RecordOf(*referrer).treeIndex
                               ? *aimed.orderRun
                               : BaseRun(*target);
        Insert(*referrer, at.parent->Next(at.level + referrer->DrawOrderSide()));
    }
    // Those whose reference was cleared or whose target went are back at their own key.
    std::erase_if(referrers, [](const Widget* widget) {
        if (widget->DrawOrderReference() != nullptr) {
            return false;
        }
        RecordOf(*widget).referring = false;
        return true;
    });
}

DrawOrderRun& SortedDrawOrder::BaseRun(const Widget& widget) {
    std::vector<std::int64_t> levels;
    for (const Node* up = widget.Parent(); up != nullptr; up = up->Parent()) {
        if (const auto* panel = dynamic_cast<const Panel*>(up)) {
            levels.push_back(DrawOrderKey::Level(panel->Depth()));
        }
    }
    DrawOrderRun* run = &top;
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        run = &run->Next(*level);
    }
    return run->Next(DrawOrderKey::Level(widget.Depth()));
}

void SortedDrawOrder::Insert(const Widget& widget, DrawOrderRun& run) {
    DrawRecord& record = RecordOf(widget);
    run.Insert(widget, record.treeIndex);
    record.orderRun = &run;
}

void SortedDrawOrder::Remove(const Widget& widget) {
    DrawRecord& record = RecordOf(widget);
    if (record.orderRun != nullptr) {
        record.orderRun->Remove(widget, record.treeIndex);
        record.orderRun = nullptr;
    }
}

void SortedDrawOrder::ForgetReferrer(const Widget& widget) {
    DrawRecord& record = RecordOf(widget);
    if (record.referring) {
        record.referring = false;
        std::erase(referrers, &widget);
    }
}

void SortedDrawOrder::Read(DrawOrderRun& run) {
    run.DropHoles();
    for (const DrawOrderRun::Entry& entry : run.entries) {
        widgets.push_back(entry.widget);
    }
    for (auto next = run.next.begin(); next != run.next.end();) {
        Read(**next);
        // Keys no widget holds any more (old depths) go.
        next = (*next)->Empty() ? run.next.erase(next) : next + 1;
    }
}

} // namespace tavik
