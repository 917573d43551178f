#pragma once

#include "platform/engine/DrawCommand.h"

namespace tavik {

class Scene;

// Walks the active tree and collects every widget's drawing in drawing order.
class DrawListBuilder {
public:
    explicit DrawListBuilder(const Scene& scene) : scene(scene) {}
    DrawList Build() const;

private:
    const Scene& scene;
};

} // namespace tavik
