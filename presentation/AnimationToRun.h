#pragma once

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Routine.h"
#include "presentation/AnimationToRunType.h"
#include "presentation/SoundID.h"

#include <optional>
#include <vector>

namespace tavik {

class GridAnimation;
class Node;
class Tween;

// One step of an animation sequence: it drives one tween (or, without a tween, one layout-grid
// animation) with its own curve and duration, may play a sound as it starts, and starts its
// sub-steps together with it. The tween and grid animation belong to the screen the sequence
// runs on and must outlive the step.
struct AnimationToRun {
    Tween* tween = nullptr;
    GridAnimation* gridAnimation = nullptr;
    AnimationCurve animationCurve;
    // Played when the step starts in a forward run (FORWARD steps).
    bool playSoundForward = false;
    SoundID soundIDForward = SoundID::MUSIC_01_CLUE_THEME;
    // Played when a BACKWARD step starts in a forward run.
    bool playSoundBackward = false;
    SoundID soundIDBackward = SoundID::MUSIC_01_CLUE_THEME;
    double animationDuration = 1;
    AnimationToRunType type = AnimationToRunType::FORWARD;
    std::vector<AnimationToRun> subAnimations;

    AnimationToRun() = default;
    // Without a curve the step takes the tween's own (or the grid animation tween's).
    AnimationToRun(Tween* tween, GridAnimation* gridAnimation,
                   std::optional<AnimationCurve> animationCurve, double animationDuration);

    // The tween the step is timed by: `tween`, else the grid animation's; may be nullptr.
    Tween* TimingTween() const;

    // Forward run of the step: starts it (and its sub-steps, on `context`) and ends after the
    // tween's delay and duration.
    Routine Execute(Node& context);
    // Backward run: the other way, no sound, and ends after the tween's duration alone.
    Routine ExecuteReversed(Node& context);
    // Stops the tween and puts it back at its start, then the sub-steps'.
    void Reset();
};

} // namespace tavik
