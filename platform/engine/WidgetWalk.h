#pragma once

#include "platform/engine/Affine2D.h"
#include "platform/engine/DrawOrderKey.h"
#include "platform/engine/Rect.h"

#include <optional>
#include <vector>

namespace tavik {

class Scene;
class Widget;

// One active widget as drawing and hit-testing see it.
struct VisitedWidget {
    const Widget* widget = nullptr;
    Affine2D world;
    // Its alpha times its ancestors'.
    float alpha = 1;
    // The world rectangle its clipping panels leave visible, when any clips.
    std::optional<Rect> clip;
    DrawOrderKey key;
};

// Every widget active in the scene, in drawing order (first drawn first).
std::vector<VisitedWidget> CollectWidgets(const Scene& scene);

} // namespace tavik
