#pragma once

#include "platform/engine/DrawChange.h"
#include "platform/engine/DrawCommand.h"
#include "platform/engine/SortedDrawOrder.h"

#include <cstdint>
#include <vector>

namespace tavik {

class Node;
class Scene;
class Widget;
struct DrawRecord;

// The scene's draw list, kept between frames. Every change that affects drawing marks its node
// (and the path up to the root), so a refresh walks only the marked paths and draws again only
// the widgets whose look or placement changed; widgets outside the screen or their clip are
// culled before they draw. The drawing order is kept sorted, re-keying only what a change moves
// (see SortedDrawOrder). A refresh with nothing marked does no work at all.
class RetainedDrawList {
public:
    explicit RetainedDrawList(const Scene& scene) : scene(scene) {}

    // From Node: something changed (the node is already marked).
    void NoteChange(DrawChange change);
    // From Node: a node left the drawing; a subtree left its place in the order (moved, or to be
    // destroyed); a subtree joined the tree.
    void NodeLeft(Node& node) { order.Leave(node); }
    void SubtreeWithdrawn(Node& node);
    void SubtreeAttached(Node& node) { order.NoteAttached(node); }

    // Brings the list up to date with the tree.
    void Refresh();
    // The list, up to date.
    const DrawList& List();
    // The widgets in view, in drawing order, up to date (for hit tests: taps go to the last).
    const std::vector<const Widget*>& ShownWidgets();
    // What the last refresh kept of a node.
    static const DrawRecord& RecordOf(const Node& node);

    // Raised by every refresh that changed anything: equal versions, equal lists.
    std::uint64_t Version() const { return version; }
    // How many widgets have drawn again since the scene began.
    std::uint64_t RedrawnWidgets() const { return redrawn; }

private:
    void Update(Node& node, const DrawRecord* parent, bool placed);
    void Assemble();

    const Scene& scene;
    bool changed = true;
    bool orderChanged = true;
    bool shownChanged = true;
    SortedDrawOrder order;
    std::vector<const Widget*> shown;
    // Nodes with looping tweens walked over in this refresh (see OffViewTweens).
    std::vector<Node*> viewChecks;
    std::vector<Node*> checking;
    DrawList list;
    std::uint64_t version = 0;
    std::uint64_t redrawn = 0;
};

} // namespace tavik
