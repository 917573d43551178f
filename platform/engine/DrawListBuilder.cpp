#include "platform/engine/DrawListBuilder.h"

#include "platform/engine/DrawContext.h"
#include "platform/engine/Widget.h"
#include "platform/engine/WidgetWalk.h"

namespace tavik {

DrawList DrawListBuilder::Build() const {
    DrawList list;
    for (const VisitedWidget& visited : CollectWidgets(scene)) {
        DrawContext context(scene, visited, list);
        visited.widget->Draw(context);
    }
    return list;
}

} // namespace tavik
