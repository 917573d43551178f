#pragma once

#include "platform/engine/Affine2D.h"
#include "platform/engine/Component.h"
#include "platform/engine/DrawChange.h"
#include "platform/engine/DrawRecord.h"
#include "platform/engine/FrameTime.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/Vec2.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tavik {

class Scene;
class RoutineRunner;

// An object of the scene: a name, a place in the tree (children are owned by their parent), a
// local position, rotation (z, degrees counter-clockwise) and scale, an active flag, components
// and routines. Screens and widgets derive from it and override the lifecycle hooks.
//
// Tree changes are safe while the frame loop walks the tree: a child added during a frame is in
// the tree at once (it can be looked up and set up) and gets its first update on the next frame;
// Destroy and SetParent called during a frame take effect at the end of the frame. Outside a
// frame (building a scene, tests) they take effect at once.
class Node {
public:
    explicit Node(std::string name = {});
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    // --- Tree ---------------------------------------------------------------------------------

    Node* Parent() const { return parent; }
    std::size_t ChildCount() const { return children.size(); }
    Node* Child(std::size_t index) const;
    // The children in order, as a copy: safe to walk while the tree changes.
    std::vector<Node*> Children() const;
    std::size_t SiblingIndex() const;

    // Creates a child of type T (constructed from name and args) as the last child.
    template <typename T = Node, typename... Args>
    T& AddChild(std::string childName, Args&&... args) {
        auto child = std::make_unique<T>(std::move(childName), std::forward<Args>(args)...);
        T& ref = *child;
        Attach(std::move(child));
        return ref;
    }
    // Adopts a node built apart (it must have no parent).
    template <typename T>
    T& AdoptChild(std::unique_ptr<T> child) {
        T& ref = *child;
        Attach(std::move(child));
        return ref;
    }

    // Moves this node under another one, last among its children. With keepWorldPosition the
    // node stays where it is on screen. Refused (logged) for the scene root or a move under
    // itself or its own descendant.
    void SetParent(Node& newParent, bool keepWorldPosition = false);

    // Removes this node and its subtree: OnDisable (when active), OnDestroy, routines stopped,
    // then freed. From the call on, it is skipped by updates, lookups, drawing and taps.
    void Destroy();
    bool IsDestroyed() const { return destroyRequested; }

    // The descendant at a path of child names separated by '/' ("ButtonPanel/ButtonNextWord"),
    // the first child of each name in order, active or not; nullptr when absent.
    Node* Find(std::string_view path) const;
    template <typename T>
    T* FindAs(std::string_view path) const {
        return dynamic_cast<T*>(Find(path));
    }
    // The first child (direct) of type T, or nullptr.
    template <typename T>
    T* FindChildOfType() const {
        for (const auto& child : children) {
            if (auto* typed = dynamic_cast<T*>(child.get()); typed && !child->destroyRequested) {
                return typed;
            }
        }
        return nullptr;
    }
    // The first descendant of type T in depth-first tree order (children before grandchildren
    // of later children), active or not; nullptr when none.
    template <typename T>
    T* FindInChildren() const {
        for (const auto& child : children) {
            if (child->destroyRequested) {
                continue;
            }
            if (auto* typed = dynamic_cast<T*>(child.get())) {
                return typed;
            }
            if (T* below = child->template FindInChildren<T>()) {
                return below;
            }
        }
        return nullptr;
    }
    // Every descendant of type T in depth-first tree order, active or not.
    template <typename T>
    std::vector<T*> FindAllInChildren() const {
        std::vector<T*> found;
        for (const auto& child : children) {
            if (child->destroyRequested) {
                continue;
            }
            if (auto* typed = dynamic_cast<T*>(child.get())) {
                found.push_back(typed);
            }
            for (T* below : child->template FindAllInChildren<T>()) {
                found.push_back(below);
            }
        }
        return found;
    }
    // Names from the top object under the scene root down to this one, separated by '/'.
    std::string Path() const;

    Scene* GetScene() const { return scene; }
    bool IsSceneRoot() const { return sceneRoot; }

    // --- Activation ---------------------------------------------------------------------------

    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf; }
    // Active itself, every ancestor active, inside a scene and not destroyed: what updates,
    // routines, tweens, drawing and taps require.
    bool ActiveInHierarchy() const { return live; }

    // --- Transform ----------------------------------------------------------------------------

    Vec2 LocalPosition() const { return position; }
    void SetLocalPosition(Vec2 value);
    Vec2 LocalScale() const { return scale; }
    void SetLocalScale(Vec2 value);
    void SetLocalScale(float uniform) { SetLocalScale(Vec2{uniform, uniform}); }
    float LocalRotation() const { return rotation; }
    void SetLocalRotation(float degrees);

    Affine2D LocalTransform() const { return Affine2D::FromTrs(position, rotation, scale); }
    Affine2D WorldTransform() const;
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 world);
    Vec2 LocalToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
    // A world point in this node's own space.
    Vec2 WorldToLocal(Vec2 world) const { return WorldTransform().Inverse().Apply(world); }
    // A world point in this node's parent's space (where its local position lives).
    Vec2 WorldToParent(Vec2 world) const;
    // Scale of the whole chain (lengths of the world axes).
    Vec2 LossyScale() const { return WorldTransform().Scale(); }

    // --- Components ---------------------------------------------------------------------------

    // Creates a component T(*this, args...) owned by this node.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& ref = *component;
        components.push_back(std::move(component));
        Component& added = ref;
        added.attached = true;
        if (added.stepping) {
            CountSteppingComponent(true);
        }
        viewWatchers += added.watchesView ? 1 : 0;
        if (live) {
            static_cast<Component&>(ref).OnOwnerActivation(true);
        }
        return ref;
    }
    // The nth component of type T in the order added, or nullptr.
    template <typename T>
    T* GetComponent(std::size_t nth = 0) const {
        for (const auto& component : components) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                if (nth == 0) {
                    return typed;
                }
                --nth;
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                found.push_back(typed);
            }
        }
        return found;
    }

    // --- Routines -----------------------------------------------------------------------------

    // Runs the routine now up to its first wait, then steps it once per frame until it ends.
    // It belongs to this node: deactivating or destroying the node stops it. Refused (logged,
    // empty handle) when the node is not active in a scene.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    std::size_t RunningRoutineCount() const;

protected:
    // Lifecycle hooks for screens and game objects. OnEnable/OnDisable run when the node becomes
    // active in the scene or stops being so; Start once, before the first Update; Update and
    // LateUpdate every frame while active (LateUpdate after every node's Update, the routines and
    // the tweens); OnDestroy once when the node is removed.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    //
    // The bodies of Update and LateUpdate here tell the frame that the node has nothing to do
    // there, and the frame stops calling them for it: an override never calls them.
    virtual void Start() {}
    virtual void Update(const FrameTime&);
    virtual void LateUpdate(const FrameTime&);
    virtual void OnDestroy() {}

    // For the engine's own node kinds (widgets): runs before OnEnable/OnDisable.
    virtual void OnActivation(bool /*active*/) {}
    // For the engine's own node kinds: once per frame after the contacts, once anchored widgets
    // have followed their targets, from RequestLayout until SettleLayout. A node at rest (a
    // button not fading, a list not gliding) costs the frame nothing.
    virtual void OnLayout() {}
    void RequestLayout();
    void SettleLayout();
    // For widgets: anchors were given, so the frame lets it follow them from now on.
    void NoteFollowsAnchors();

    // Tells the scene's draw list that this node's drawing changed (see DrawChange). Every
    // setter that changes what is drawn calls it; so must a node kind that draws its own state.
    void InvalidateDrawing(DrawChange change);

private:
    friend class Scene;
    friend class RetainedDrawList;
    friend class SortedDrawOrder;

    // What the draw list has to look at again: the node itself, its subtree, or something below;
    // its place in the drawing order (a panel's content with it), or its subtree's (moved).
    static constexpr std::uint8_t LOOK_CHANGED = 1;
    static constexpr std::uint8_t PLACEMENT_CHANGED = 2;
    static constexpr std::uint8_t ORDER_CHANGED = 4;
    static constexpr std::uint8_t BELOW_CHANGED = 8;
    static constexpr std::uint8_t ORDER_MOVED = 16;

    // The frame steps this node has nothing to do in (learnt from the base hooks).
    static constexpr std::uint8_t UPDATE_IDLE = 1;
    static constexpr std::uint8_t LATE_UPDATE_IDLE = 2;
    void LearnIdle(std::uint8_t step);
    // Work appeared (a component stepping, a routine runner, a layout asked for): the frame
    // steps this node from now on.
    void NoteFrameWork();
    // From Component: one of this node's components started or stopped stepping.
    void CountSteppingComponent(bool started);
    friend class Component;
    friend class OffViewTweens;
    template <typename T>
    friend class NodeRef;

    void Attach(std::unique_ptr<Node> child);
    void ApplySetParent(Node& newParent, bool keepWorldPosition);
    void ApplyDestroy();
    void RefreshLive();
    void SetSceneRecursive(Scene* newScene);
    void CallOnDestroyRecursive();
    bool IsAncestorOf(const Node& other) const;
    bool InWalk() const;

    std::string name;
    Node* parent = nullptr;
    Scene* scene = nullptr;
    bool sceneRoot = false;
    bool activeSelf = true;
    bool live = false;
    bool started = false;
    bool destroyRequested = false;
    Vec2 position{};
    Vec2 scale{1, 1};
    float rotation = 0;
    std::uint8_t drawFlags = LOOK_CHANGED | PLACEMENT_CHANGED;
    std::uint8_t idleSteps = 0;
    bool followsAnchors = false;
    bool layoutRequested = false;
    std::uint32_t steppingComponents = 0;
    // Components that want to know whether the node can be seen (see OffViewTweens).
    std::uint32_t viewWatchers = 0;
    DrawRecord drawRecord;
    std::shared_ptr<const bool> lifeToken = std::make_shared<const bool>(true);
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    // Last, so routines (which may use children and components) go first on destruction.
    std::unique_ptr<RoutineRunner> routines;
};

template <typename T>
NodeRef<T>::NodeRef(T* target) : node(target) {
    if (target != nullptr) {
        token = static_cast<const Node*>(target)->lifeToken;
    }
}

template <typename T>
T* NodeRef<T>::Get() const {
    if (node == nullptr || token.expired()) {
        return nullptr;
    }
    return static_cast<const Node*>(node)->destroyRequested ? nullptr : node;
}

} // namespace tavik
