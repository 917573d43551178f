/*
 * Slides a node to a cell of its screen's grid by aiming the position tween at it. Activation
 * looks up the grid and stores the tween's delay; Execute starts a routine that waits that delay,
 * measures where the node sits in its present cell, asks the grid for the same place in the target
 * cell and turns that world point into the tween's end. ExecuteReversed computes no target: it
 * replays the ends left in the tween, so it depends on an earlier Execute.
 */
#include "shell/GridMoveTo.h"

#include "platform/engine/PositionTween.h"
#include "platform/engine/ScaleTween.h"
#include "platform/engine/Widget.h"
#include "shell/GridManager.h"

#include <cmath>

namespace tavik {

namespace {

// The scale a level will have once its own scale tween has played, else its scale now.
Vec2 SettledScale(const Node& node) {
    if (const auto* tween = node.GetComponent<ScaleTween>()) {
        return tween->To();
    }
    return node.LocalScale();
}

// A zero scale cannot be divided out; that axis is left as it is.
Vec2 DivideBy(Vec2 value, Vec2 scale) {
    return {scale.x != 0 ? value.x / scale.x : value.x, scale.y != 0 ? value.y / scale.y : value.y};
}

// Local 30 between lines at 20 and 60 gives 10 · 100 / 40 = 25. Two lines at the same place give 0
// instead of a division by zero.
float PercentBetween(float local, float a, float b) {
    if (b == a) {
        return 0;
    }
    return std::fabs((local - a) * 100 / (b - a));
}

} // namespace

GridMoveTo::GridMoveTo(Node& owner, PositionTween& tween)
    : GridAnimation(owner, &tween), moveTween(&tween) {}

void GridMoveTo::OnOwnerActivation(bool active) {
    if (!active || started) {
        return;
    }
    started = true;
    widget = dynamic_cast<Widget*>(&Owner());
    myGridManager = GridManager::ForScreen(GridManager::ScreenNameOf(Owner()));
    // Read here because Move later sets the tween's own delay to 0; reading it after that would
    // lose the configured wait.
    delay = moveTween->Delay();
}

GridManager* GridMoveTo::Grid() {
    if (!myGridManager) {
        // The navigation may have registered the screen after this object started.
        myGridManager = GridManager::ForScreen(GridManager::ScreenNameOf(Owner()));
    }
    return myGridManager.Get();
}

void GridMoveTo::Execute(const AnimationCurve& curve, double duration) {
    Owner().StartRoutine(Move(curve, duration));
}

void GridMoveTo::ExecuteReversed(const AnimationCurve& curve, double duration) {
    moveTween->SetCurve(curve);
    moveTween->SetDuration(duration);
    moveTween->PlayReverse();
}

Vec2 GridMoveTo::CurrentPercent() const {
    const GridManager* grid = myGridManager.Get();
    const Node* parent = Owner().Parent();
    if (grid == nullptr || parent == nullptr) {
        return {};
    }
    const Vec2 world = Owner().WorldPosition();
    const Vec2 local = Owner().LocalPosition();
    Vec2 percent;
    // The node's position is local to its parent while the lines report world positions, so both
    // lines are brought into the parent's space first. An axis with a missing line stays at 0
    // percent.
    if (const auto [a, b] = grid->GetVerticalLinesBetweenPos(world); a && b) {
        percent.x = PercentBetween(local.x, parent->WorldToLocal(a->WorldPosition()).x,
                                   parent->WorldToLocal(b->WorldPosition()).x);
    }
    if (const auto [a, b] = grid->GetHorizontalLinesBetweenPos(world); a && b) {
        percent.y = PercentBetween(local.y, parent->WorldToLocal(a->WorldPosition()).y,
                                   parent->WorldToLocal(b->WorldPosition()).y);
    }
    return percent;
}

Vec2 GridMoveTo::Compensated(Vec2 end) const {
    if (const Node* top = forceParent.Get()) {
        for (const Node* level = &Owner(); level != nullptr && level != top;
             level = level->Parent()) {
            end = DivideBy(end, SettledScale(*level));
        }
        return end;
    }
    if (const Node* parent = Owner().Parent()) {
        end = DivideBy(end, SettledScale(*parent));
    }
    return end;
}

// The curve is taken by value because the routine outlives the Execute call, which only holds a
// reference to it.
Routine GridMoveTo::Move(AnimationCurve curve, double duration) {
    co_await wait(delay);
    GridManager* grid = Grid();
    if (grid == nullptr) {
        co_return;
    }
    moveTween->SetCurve(curve);
    moveTween->SetDuration(duration);
    // The delay has already been waited above; left in the tween it would count twice.
    moveTween->SetDelay(0);
    const Vec2 start = Owner().LocalPosition();
    moveTween->SetFrom(start);
    moveTween->SetTo(start);

    const Vec2 percent = useForcePercent ? forcePercent : CurrentPercent();
    const bool movesX = moveType != GridMoveType::VERTICALLY;
    const bool movesY = moveType != GridMoveType::HORIZONTALLY;
    Vec2 target = Owner().WorldPosition();
    if (movesX) {
        target.x = grid->GetPositionX(to, percent.x);
    }
    if (movesY) {
        target.y = grid->GetPositionY(to, percent.y);
    }
    const Node* space = useForcePercent && forceParent ? forceParent.Get() : Owner().Parent();
    const Vec2 inSpace = space != nullptr ? space->WorldToLocal(target) : target;
    // Only the moved coordinates change, so a horizontal move keeps its y even under a scale.
    const Vec2 compensated = Compensated(inSpace);
    Vec2 end = start;
    if (movesX) {
        end.x = compensated.x;
    }
    if (movesY) {
        end.y = compensated.y;
    }

    moveTween->SetFrom(Owner().LocalPosition());
    moveTween->SetTo(end);
    // Rewinds first, so a tween that ended an earlier move plays its whole course again.
    moveTween->ResetToBeginning();
    moveTween->PlayForward();
}

} // namespace tavik
