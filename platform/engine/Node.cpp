/*
 * Keeps a tree in which a node owns its children, and a live flag that says whether a node takes
 * part in its scene. Attaching, activating and destroying go through RefreshLive, which compares
 * that flag with what it should be and runs the hooks down the subtree. While the scene is
 * walking, SetParent and Destroy queue their work with the scene, and the Apply methods carry it
 * out. Changes to the drawing set flags on the node, mark its ancestors and notify the scene's
 * draw list.
 */
#include "platform/engine/Node.h"

#include "platform/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/RoutineRunner.h"
#include "platform/engine/Scene.h"

#include <algorithm>
#include <cassert>

namespace tavik {

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

Node* Node::Child(std::size_t index) const {
    return index < children.size() ? children[index].get() : nullptr;
}

// A snapshot, so hooks that attach children while RefreshLive or CallOnDestroyRecursive loops over
// it do not invalidate the loop.
std::vector<Node*> Node::Children() const {
    std::vector<Node*> copy;
    copy.reserve(children.size());
    for (const auto& child : children) {
        copy.push_back(child.get());
    }
    return copy;
}

std::size_t Node::SiblingIndex() const {
    if (parent == nullptr) {
        return 0;
    }
    const auto& siblings = parent->children;
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [this](const auto& child) { return child.get() == this; });
    return static_cast<std::size_t>(found - siblings.begin());
}

bool Node::InWalk() const {
    return scene != nullptr && scene->IsWalking();
}

void Node::Attach(std::unique_ptr<Node> child) {
    assert(child && child->parent == nullptr && !child->sceneRoot);
    Node& ref = *child;
    ref.parent = this;
    children.push_back(std::move(child));
    // A live node moved leaves its places in the drawing order at once, wherever it lands.
    if (ref.live && ref.scene != nullptr) {
        // This is the draw list of the scene the node comes from, so it must be told before
        // SetSceneRecursive replaces the pointer.
        ref.scene->drawList.SubtreeWithdrawn(ref);
        ref.drawFlags |= ORDER_MOVED;
    }
    if (scene != nullptr) {
        scene->drawList.SubtreeAttached(ref);
    }
    Scene::ScopedWalk walk(scene);
    // The scene is set before RefreshLive, which needs it to decide whether the node is live and
    // hands it to the hooks.
    if (ref.scene != scene) {
        ref.SetSceneRecursive(scene);
    }
    // Already live (moved under another live parent), it is placed anew; else it is when it
    // goes live.
    if (ref.live && scene != nullptr) {
        ref.InvalidateDrawing(DrawChange::Placement);
        scene->TreeChanged();
    }
    ref.RefreshLive();
}

bool Node::IsAncestorOf(const Node& other) const {
    for (const Node* up = other.parent; up != nullptr; up = up->parent) {
        if (up == this) {
            return true;
        }
    }
    return false;
}

void Node::SetParent(Node& newParent, bool keepWorldPosition) {
    // Moving a node under itself or a descendant would make a cycle of owners cut off from the
    // tree.
    if (sceneRoot || &newParent == this || IsAncestorOf(newParent)) {
        Log::Error("[Node] Cannot move " + name + " under " + newParent.name);
        return;
    }
    if (InWalk()) {
        scene->QueueReparent(*this, newParent, keepWorldPosition);
        return;
    }
    ApplySetParent(newParent, keepWorldPosition);
}

void Node::ApplySetParent(Node& newParent, bool keepWorldPosition) {
    // The tree may have changed since the move was queued, so the checks are made again. With A
    // queued to go under B and B under A, the second finds B already above A and is dropped. A
    // node without a parent is left alone, as there is no list to take it from.
    if (destroyRequested || newParent.destroyRequested || &newParent == parent ||
        IsAncestorOf(newParent) || parent == nullptr) {
        return;
    }
    // Read before detaching, because it depends on the old parent. Rotation and scale are not
    // preserved; they combine with the new parent's.
    const Vec2 world = WorldPosition();
    auto& siblings = parent->children;
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [this](const auto& child) { return child.get() == this; });
    std::unique_ptr<Node> self = std::move(*found);
    siblings.erase(found);
    parent = nullptr;
    newParent.Attach(std::move(self));
    if (keepWorldPosition) {
        SetWorldPosition(world);
    }
}

void Node::Destroy() {
    if (sceneRoot) {
        Log::Error("[Node] The scene root cannot be destroyed");
        return;
    }
    if (destroyRequested) {
        return;
    }
    // Set before queueing, so a second call returns early and Find passes over the node while it
    // waits.
    destroyRequested = true;
    if (InWalk()) {
        // Freed at the end of the frame, but no longer drawn or tapped from now on.
        if (live) {
            scene->drawList.SubtreeWithdrawn(*this);
        }
        scene->QueueDestroy(*this);
        return;
    }
    ApplyDestroy();
}

void Node::ApplyDestroy() {
    Scene::ScopedWalk walk(scene);
    // The order matters: the disabling hooks run first, then OnDestroy, both while the subtree is
    // still whole and attached, and the memory goes last.
    RefreshLive();
    CallOnDestroyRecursive();
    if (parent != nullptr) {
        auto& siblings = parent->children;
        const auto found = std::find_if(siblings.begin(), siblings.end(),
                                        [this](const auto& child) { return child.get() == this; });
        if (found != siblings.end()) {
            // Moved out first so the node is no longer in its parent's list while it is freed.
            std::unique_ptr<Node> self = std::move(*found);
            siblings.erase(found);
            // This object is gone after the reset, so no member may be used from here on.
            self.reset();
        }
    }
}

void Node::CallOnDestroyRecursive() {
    destroyRequested = true;
    for (Node* child : Children()) {
        // Children get OnDestroy before their parent, so a parent's hook still finds them
        // allocated but already told.
        child->CallOnDestroyRecursive();
    }
    OnDestroy();
}

Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty() && current != nullptr) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "a//b" and "/a/b" find the same node as "a/b", and an empty
        // path gives this node. Among siblings with one name the first wins.
        if (part.empty()) {
            continue;
        }
        const Node* next = nullptr;
        for (const auto& child : current->children) {
            if (!child->destroyRequested && child->name == part) {
                next = child.get();
                break;
            }
        }
        current = next;
    }
    return const_cast<Node*>(current);
}

std::string Node::Path() const {
    std::vector<const Node*> chain;
    // The scene root is left out, so its own path is empty and its child's is just the child's
    // name.
    for (const Node* up = this; up != nullptr && !up->sceneRoot; up = up->parent) {
        chain.push_back(up);
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) {
            path += '/';
        }
        path += (*it)->name;
    }
    return path;
}

void Node::SetActive(bool active) {
    if (activeSelf == active) {
        return;
    }
    // The wish is kept even under a parent that is not live; the node then goes live when the
    // parent does.
    activeSelf = active;
    Scene::ScopedWalk walk(scene);
    RefreshLive();
}

void Node::RefreshLive() {
    const bool shouldBeLive = activeSelf && !destroyRequested && scene != nullptr &&
                              (sceneRoot || (parent != nullptr && parent->live));
    if (shouldBeLive != live) {
        // Set before anything else, because InvalidateDrawing returns early on a node that is not
        // live and hooks may come back into this method.
        live = shouldBeLive;
        // Going live it is drawn in full and takes its place in the order; leaving, it drops out.
        if (live) {
            drawFlags |= ORDER_CHANGED;
            InvalidateDrawing(DrawChange::Placement);
        } else if (scene != nullptr) {
            scene->drawList.NodeLeft(*this);
        }
        if (scene != nullptr) {
            scene->TreeChanged();
        }
        if (!live && routines) {
            // Nothing here starts them again when the node goes live once more.
            routines->StopAll();
        }
        for (const auto& component : components) {
            component->OnOwnerActivation(live);
        }
        OnActivation(live);
        if (live) {
            OnEnable();
        } else {
            OnDisable();
        }
    }
    // A hook above may have changed this node again; children follow what it is now.
    for (Node* child : Children()) {
        // Children already in the right state are skipped, such as an inactive child of a node
        // going live. The others follow after their parent's hooks, both going live and leaving.
        if (child->live != (live && child->activeSelf && !child->destroyRequested)) {
            child->RefreshLive();
        }
    }
}

void Node::SetSceneRecursive(Scene* newScene) {
    if (scene != newScene && routines) {
        routines->StopAll();
        // The runner was built with the old scene, so it cannot move along; StartRoutine makes a
        // new one when needed.
        routines.reset();
    }
    scene = newScene;
    for (const auto& child : children) {
        child->SetSceneRecursive(newScene);
    }
}

void Node::Update(const FrameTime&) {
    // Reached when a class does not override Update or calls this one, which shows that the node
    // has no work of its own in this step. LateUpdate does the same for its step.
    LearnIdle(UPDATE_IDLE);
}

void Node::LateUpdate(const FrameTime&) {
    LearnIdle(LATE_UPDATE_IDLE);
}

void Node::RequestLayout() {
    if (!layoutRequested) {
        layoutRequested = true;
        NoteFrameWork();
    }
}

void Node::SettleLayout() {
    if (layoutRequested) {
        layoutRequested = false;
        if (scene != nullptr) {
            scene->StepsChanged(false);
        }
    }
}

void Node::CountSteppingComponent(bool started) {
    steppingComponents += started ? 1 : -1;
    // Only the first to start and the last to stop change which nodes the frame steps.
    if (steppingComponents == (started ? 1U : 0U) && scene != nullptr) {
        scene->StepsChanged(started);
    }
}

void Node::LearnIdle(std::uint8_t step) {
    idleSteps |= step;
    if (scene != nullptr) {
        scene->StepsChanged(false);
    }
}

void Node::NoteFollowsAnchors() {
    followsAnchors = true;
    NoteFrameWork();
}

void Node::NoteFrameWork() {
    if (scene != nullptr) {
        scene->StepsChanged(true);
    }
}

void Node::InvalidateDrawing(DrawChange change) {
    drawFlags |= change == DrawChange::Look        ? LOOK_CHANGED
                 : change == DrawChange::Placement ? PLACEMENT_CHANGED
                                                   : ORDER_CHANGED;
    // A node out of the drawing is placed and drawn in full when it comes back.
    if (!live || scene == nullptr) {
        return;
    }
    // The climb ends at the first ancestor already marked, since marking it also marked those
    // above it. Many changes under one parent thus climb once.
    for (Node* up = parent; up != nullptr && (up->drawFlags & BELOW_CHANGED) == 0;
         up = up->parent) {
        up->drawFlags |= BELOW_CHANGED;
    }
    scene->drawList.NoteChange(change);
}

void Node::SetLocalPosition(Vec2 value) {
    if (value != position) {
        position = value;
        InvalidateDrawing(DrawChange::Placement);
    }
}

void Node::SetLocalScale(Vec2 value) {
    if (value != scale) {
        scale = value;
        InvalidateDrawing(DrawChange::Placement);
    }
}

void Node::SetLocalRotation(float degrees) {
    if (degrees != rotation) {
        rotation = degrees;
        InvalidateDrawing(DrawChange::Placement);
    }
}

Affine2D Node::WorldTransform() const {
    Affine2D world = LocalTransform();
    for (const Node* up = parent; up != nullptr; up = up->parent) {
        // Ancestors multiply from the left, so a point goes through the node's own transform first
        // and the topmost one last.
        world = up->LocalTransform() * world;
    }
    return world;
}

Vec2 Node::WorldPosition() const {
    // The position is already in the parent's space, so the node's own rotation and scale play no
    // part.
    return parent == nullptr ? position : parent->LocalToWorld(position);
}

void Node::SetWorldPosition(Vec2 world) {
    SetLocalPosition(WorldToParent(world));
}

Vec2 Node::WorldToParent(Vec2 world) const {
    return parent == nullptr ? world : parent->WorldToLocal(world);
}

RoutineHandle Node::StartRoutine(Routine routine) {
    if (!live) {
        Log::Warning("[Node] Routine not started: " + name + " is not active");
        return {};
    }
    if (!routines) {
        // RefreshLive makes a node live only when it has a scene, so the check above also covers
        // this dereference. The runner is made on first use, so nodes without routines carry none.
        routines = std::make_unique<RoutineRunner>(*scene);
        NoteFrameWork();
    }
    Scene::ScopedWalk walk(scene);
    return routines->Start(std::move(routine));
}

void Node::StopAllRoutines() {
    if (routines) {
        routines->StopAll();
    }
}

std::size_t Node::RunningRoutineCount() const {
    return routines ? routines->RunningCount() : 0;
}

} // namespace tavik
