/*
 * Draws a subtree without asking whether it is active, handing down only the world transform from
 * parent to child. A destroyed node drops out with everything below it.
 */
#include "platform/engine/DormantDrawList.h"

#include "platform/engine/DrawContext.h"
#include "platform/engine/DrawRecord.h"
#include "platform/engine/Node.h"
#include "platform/engine/Widget.h"

namespace tavik {

namespace {

void Visit(const Scene& scene, const Node& node, const Affine2D& world, DrawList& out) {
    if (node.IsDestroyed()) {
        return;
    }
    if (const auto* widget = dynamic_cast<const Widget*>(&node)) {
        // A fresh record for each widget with just its transform set, so no alpha or clip computed
        // for its parents reaches the drawing.
        DrawRecord record;
        record.world = world;
        DrawContext context(scene, *widget, record, out);
        widget->Draw(context);
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        const Node& child = *node.Child(i);
        Visit(scene, child, world * child.LocalTransform(), out);
    }
}

} // namespace

DrawList BuildDormantDrawList(const Scene& scene, const Node& root) {
    DrawList list;
    Visit(scene, root, root.WorldTransform(), list);
    return list;
}

} // namespace tavik
