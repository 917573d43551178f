#pragma once

#include <memory>

namespace tavik {

class Node;

// A reference to a node that turns empty once the node is destroyed (or asked to be): what a
// caller keeps when the node may go away before it ("if the effect still exists").
template <typename T>
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(T* node); // NOLINT: converts like a pointer
    NodeRef(T& node) : NodeRef(&node) {}

    // The node, or nullptr when it is gone or being destroyed.
    T* Get() const;
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const NodeRef& other) const { return Get() == other.Get(); }
    void Reset() { *this = NodeRef(); }

private:
    std::weak_ptr<const bool> token;
    T* node = nullptr;
};

} // namespace tavik
