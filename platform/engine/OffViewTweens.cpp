#include "platform/engine/OffViewTweens.h"

#include "platform/engine/Node.h"
#include "platform/engine/RoutineRunner.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Widget.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace tavik {

namespace {

bool IsLoop(const Tween* tween) {
    return tween != nullptr && tween->IsEnabled() && tween->Style() != TweenStyle::Once;
}

// Colliders and game behaviours read where the node is, on screen or not.
bool HasOtherComponents(const std::vector<std::unique_ptr<Component>>& components) {
    return std::any_of(components.begin(), components.end(), [](const auto& component) {
        return dynamic_cast<const Tween*>(component.get()) == nullptr;
    });
}

// Edges count, as for culling.
bool Meet(const Rect& a, const Rect& b) {
    return a.MinX() <= b.MaxX() && b.MinX() <= a.MaxX() && a.MinY() <= b.MaxY() &&
           b.MinY() <= a.MaxY();
}

} // namespace

void OffViewTweens::Check(Node& node, const Scene& scene) {
    // In view (most checks: a loop on screen moves its node every frame) is answered first.
    const bool sleep = !node.drawRecord.shown && OnlyLoops(node) && !MayShow(node, scene);
    for (const auto& component : node.components) {
        if (auto* tween = dynamic_cast<Tween*>(component.get()); IsLoop(tween)) {
            if (sleep) {
                tween->Sleep();
            } else {
                tween->Wake();
            }
        }
    }
}

bool OffViewTweens::OnlyLoops(const Node& node) {
    if (!node.live || node.destroyRequested || (node.idleSteps & Node::UPDATE_IDLE) == 0 ||
        (node.idleSteps & Node::LATE_UPDATE_IDLE) == 0 ||
        (node.routines && node.routines->RunningCount() > 0)) {
        return false; // its own code may read what the tweens write
    }
    int movers = 0;
    for (const auto& component : node.components) {
        const auto* tween = dynamic_cast<const Tween*>(component.get());
        if (IsLoop(tween)) {
            if (!tween->asleep && !tween->CanSleep()) {
                return false;
            }
            movers += tween->MovesOwner() ? 1 : 0;
        } else if (component->IsStepping()) {
            return false;
        }
    }
    if (HasOtherComponents(node.components)) {
        return false;
    }
    // Reaches are worked out one tween at a time, the others standing still.
    return movers <= 1;
}

bool OffViewTweens::MayShow(const Node& node, const Scene& scene) {
    if (node.drawRecord.shown) {
        return true;
    }
    // A looping ancestor may be asleep, its node not where it will be.
    for (const Node* up = node.parent; up != nullptr; up = up->parent) {
        if (up->viewWatchers != 0) {
            return true;
        }
    }
    // What the subtree covers in the node's own space.
    std::optional<Rect> covered;
    struct Part {
        const Node* node;
        Affine2D transform;
    };
    std::vector<Part> parts{{&node, Affine2D{}}};
    while (!parts.empty()) {
        const Part part = parts.back();
        parts.pop_back();
        if (const auto* widget = dynamic_cast<const Widget*>(part.node)) {
            const std::optional<Rect> own = widget->LocalCoverage();
            if (!own) {
                return true; // draws anywhere
            }
            const Rect rect = part.transform.ApplyToRect(*own);
            covered = covered ? Rect::Union(*covered, rect) : rect;
        }
        for (const auto& child : part.node->children) {
            if (!child->live || child->destroyRequested) {
                continue;
            }
            if (child->viewWatchers != 0) {
                return true; // loops below, maybe asleep
            }
            if (HasOtherComponents(child->components)) {
                return true;
            }
            parts.push_back({child.get(), part.transform * child->LocalTransform()});
        }
    }
    if (!covered) {
        return false; // draws nothing
    }
    std::optional<Rect> reach;
    for (const auto& component : node.components) {
        if (const auto* tween = dynamic_cast<const Tween*>(component.get()); IsLoop(tween)) {
            const std::optional<Rect> loop = tween->LoopReach(*covered);
            if (!loop) {
                return true;
            }
            reach = reach ? Rect::Union(*reach, *loop) : *loop;
        }
    }
    if (!reach) {
        return true;
    }
    const Affine2D parentWorld =
        node.parent != nullptr ? node.parent->drawRecord.world : Affine2D{};
    const Vec2 screen = scene.ScreenSize();
    Rect visible{-screen.x / 2, -screen.y / 2, screen.x, screen.y};
    if (node.drawRecord.clip) {
        visible = Rect::Intersection(visible, *node.drawRecord.clip);
    }
    return Meet(parentWorld.ApplyToRect(*reach), visible);
}

} // namespace tavik
