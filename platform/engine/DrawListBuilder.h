#pragma once

#include "platform/engine/DrawCommand.h"

namespace tavik {

class Scene;

// Builds the draw list from nothing: walks the whole active tree, culls and draws every widget
// and sorts them, keeping nothing. The scene's retained list must always equal it; it stands as
// the plain statement of what that list holds.
class DrawListBuilder {
public:
    explicit DrawListBuilder(const Scene& scene) : scene(scene) {}
    DrawList Build() const;

private:
    const Scene& scene;
};

} // namespace tavik
