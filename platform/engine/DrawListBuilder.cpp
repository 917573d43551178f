#include "platform/engine/DrawListBuilder.h"

#include "platform/engine/DrawContext.h"
#include "platform/engine/Widget.h"
#include "platform/engine/WidgetWalk.h"

namespace tavik {

DrawList DrawListBuilder::Build() const {
    const std::vector<VisitedWidget> widgets = CollectWidgets(scene);
    DrawList list;
    // Most widgets draw one command; growing the list by copies costs more than the drawing.
    list.reserve(widgets.size() * 2);
    for (const VisitedWidget& visited : widgets) {
        DrawContext context(scene, visited, list);
        visited.widget->Draw(context);
    }
    return list;
}

} // namespace tavik
