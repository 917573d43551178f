#pragma once

namespace tavik {

class Node;
class Scene;

// Lets the looping tweens of a node sleep while nothing the node and its subtree draw can be
// seen at any point of their loops, and wakes them as soon as it may be. The draw list calls it
// for every node with looping tweens it places or draws again, once the node's record is up to
// date. Where it cannot tell (a routine or a component other than tweens on the node or below,
// such as a collider, loops nested in one another, a widget that may draw anywhere, a tween that
// changes sizes), tweens stay awake.
class OffViewTweens {
public:
    static void Check(Node& node, const Scene& scene);

private:
    // Whether the node may sleep as far as its own work goes (none but looping tweens that can).
    static bool OnlyLoops(const Node& node);
    // Whether some part of the node's drawing may be in view over the loops.
    static bool MayShow(const Node& node, const Scene& scene);
};

} // namespace tavik
