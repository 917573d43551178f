#pragma once

#include "platform/engine/DrawCommand.h"

namespace tavik {

class Node;
class Scene;

// What every widget below `root` would draw if it and its parents were shown and opaque,
// whatever their active flags and alphas now, in tree order: the pictures a backend can make
// ahead of the screens that will need them. Nodes waiting for destruction are left out.
DrawList BuildDormantDrawList(const Scene& scene, const Node& root);

} // namespace tavik
