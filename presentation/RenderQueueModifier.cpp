/*
 * Computes a signed offset from a reference widget and hands it to the owner's draw order, both at
 * once in Follow and again on each Step.
 */
#include "presentation/RenderQueueModifier.h"

#include "platform/engine/Widget.h"

namespace tavik {

void RenderQueueModifier::Follow(const Widget* reference, RenderQueueMode newMode) {
    widget = reference;
    mode = newMode;
    Apply();
}

void RenderQueueModifier::Apply() {
    const Widget* reference = widget.Get();
    auto* self = dynamic_cast<Widget*>(&Owner());
    if (reference == nullptr || self == nullptr) {
        return;
    }
    // Behind (-1) with addQueue 3 gives 2, which is in front.
    renderQueue = static_cast<int>(mode) + addQueue;
    self->SetDrawOrderReference(reference, renderQueue);
}

} // namespace tavik
