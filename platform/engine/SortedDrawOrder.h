#pragma once

#include "platform/engine/DrawOrderRun.h"

#include <cstdint>
#include <vector>

namespace tavik {

class Node;
class Widget;
struct DrawRecord;

// The drawing order of WidgetsInDrawOrder, kept sorted between frames. Each widget sits in the
// run of its key (the levels of its panels, then its own), in tree order. An order change
// re-keys only what it moves: a widget whose depth or reference changed, a panel's content with
// the panel, a subtree shown, added or moved; a widget that leaves only leaves a hole in its
// run. Widgets drawn beside another (a draw-order reference) are few, and are placed again
// after every change, in tree order, as the rule reads.
//
// Tree order is a number per node, spaced out. A subtree that joins the tree is numbered in the
// gap between the nodes before and after its place, and removals keep the order of the others,
// so the runs stay sorted; only a gap too small to hold a subtree has the whole tree numbered
// again.
class SortedDrawOrder {
public:
    // The node leaves the drawing (hidden or destroyed); each node leaving is told.
    void Leave(Node& node);
    // The node and everything below it leave their places (moved, or to be destroyed).
    void Withdraw(Node& node);
    // A subtree joined the tree (added, adopted or moved; a node moved has withdrawn first).
    void NoteAttached(Node& node);

    // Re-keys the nodes marked for it (ORDER_CHANGED, ORDER_MOVED) under the root, then reads
    // the runs. Call it only after an order change.
    void Refresh(Node& root);
    // Every widget active under the root, in drawing order, as of the last refresh.
    const std::vector<const Widget*>& Widgets() const { return widgets; }

private:
    static DrawRecord& RecordOf(const Widget& widget);
    void Number(Node& node, std::uint64_t step);
    void Reorder(Node& node, DrawOrderRun& scope, bool all);
    void Place(const Widget& widget, DrawOrderRun& scope);
    void PlaceReferrers();
    void Insert(const Widget& widget, DrawOrderRun& run);
    void Remove(const Widget& widget);
    void ForgetReferrer(const Widget& widget);
    DrawOrderRun& BaseRun(const Widget& widget);
    void Reindex(DrawOrderRun& run);
    void Read(DrawOrderRun& run);

    DrawOrderRun top;
    std::vector<const Widget*> referrers;
    std::vector<const Widget*> widgets;
    std::uint64_t nextIndex = 0;
    bool numbersStale = true;
};

} // namespace tavik
