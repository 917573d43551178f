/*
 * Keeps the owner node's counts of stepping and view-watching components in line with each
 * component's own flags.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Node.h"

namespace tavik {

void Component::Step(const FrameTime&) {
    SetStepping(false);
}

void Component::SetStepping(bool value) {
    // A repeated value must return here, or the owner would count it twice.
    if (value == stepping) {
        return;
    }
    stepping = value;
    if (attached) {
        owner->CountSteppingComponent(value);
    }
}

void Component::SetWatchesView(bool value) {
    if (value == watchesView) {
        return;
    }
    watchesView = value;
    if (attached) {
        owner->viewWatchers += value ? 1 : -1;
    }
}

} // namespace tavik
