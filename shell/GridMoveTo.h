#pragma once

#include "platform/engine/NodeRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vec2.h"
#include "presentation/GridAnimation.h"
#include "shell/GridMoveType.h"

namespace tavik {

class GridManager;
class PositionTween;
class Widget;

// Moves its object to a cell of its screen's layout grid with a position tween on the object.
// The object keeps its place inside the cell unless a forced percent is given.
class GridMoveTo : public GridAnimation {
public:
    GridMoveTo(Node& owner, PositionTween& tween);

    // The target cell: column and row numbers (integer parts used).
    Vec2 to;
    GridMoveType moveType = GridMoveType::BOTH;
    // Where inside the target cell, in percent, when useForcePercent.
    Vec2 forcePercent;
    bool useForcePercent = false;
    // The space the target is expressed in (with useForcePercent) and the top of the scale
    // compensation; may be absent.
    NodeRef<Node> forceParent;
    bool useForceParent = false;

    // Set when the object starts: its widget, its screen's grid and the tween's delay.
    Widget* widget = nullptr;
    NodeRef<GridManager> myGridManager;
    double delay = 0;

    // Waits `delay`, then moves to the target over `duration` along `curve`.
    void Execute(const AnimationCurve& curve, double duration) override;
    // Plays the tween back to where the last move started.
    void ExecuteReversed(const AnimationCurve& curve, double duration) override;

    // Where the object sits inside its current cell, in percent of the cell, per axis.
    Vec2 CurrentPercent() const;

protected:
    void OnOwnerActivation(bool active) override;

private:
    Routine Move(AnimationCurve curve, double duration);
    GridManager* Grid();
    Vec2 Compensated(Vec2 end) const;

    PositionTween* moveTween;
    bool started = false;
};

} // namespace tavik
