/*
 * Recentres the rings within the node's parent at each late update; without a parent it does
 * nothing.
 */
#include "round/RingCloudCentre.h"

#include "round/RingSetup.h"

namespace tavik {

void RingCloudCentre::LateUpdate(const FrameTime&) {
    if (Parent() != nullptr) {
        RingSetup::RecentreRings(*rings, *Parent());
    }
}

} // namespace tavik
