#pragma once

#include <vector>

namespace tavik {

class Node;
class Widget;

// Every widget active under the root, in drawing order (first drawn first): by the depths of
// their enclosing panels and their own (see Widget), then in tree order. Sorted from nothing,
// as the plain statement of the order the scene keeps sorted (see SortedDrawOrder).
std::vector<const Widget*> WidgetsInDrawOrder(const Node& root);

} // namespace tavik
