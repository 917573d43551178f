/*
 * Plays a step by starting its tween or grid animation and then sleeping for the time that should
 * take. Both run methods pick the direction from the step's type, start the animation, start the
 * sub-steps as routines of their own, then wait. Neither asks the tween whether it has ended: its
 * timing values alone set the pace.
 */
#include "presentation/AnimationToRun.h"

#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"
#include "presentation/AudioManager.h"
#include "presentation/GridAnimation.h"

namespace tavik {

AnimationToRun::AnimationToRun(Tween* tween, GridAnimation* gridAnimation,
                               std::optional<AnimationCurve> animationCurve,
                               double animationDuration)
    : tween(tween), gridAnimation(gridAnimation), animationDuration(animationDuration) {
    // The parameter hides the field of the same name, hence this->. With neither a curve nor a
    // timing tween the field keeps its default.
    if (animationCurve) {
        this->animationCurve = std::move(*animationCurve);
    } else if (const Tween* timing = TimingTween()) {
        this->animationCurve = timing->Curve();
    }
}

Tween* AnimationToRun::TimingTween() const {
    if (tween != nullptr) {
        return tween;
    }
    return gridAnimation != nullptr ? gridAnimation->myTween : nullptr;
}

Routine AnimationToRun::Execute(Node& context) {
    const bool forward = type == AnimationToRunType::FORWARD;
    if (tween != nullptr) {
        tween->SetCurve(animationCurve);
        tween->SetDuration(animationDuration);
        if (forward) {
            if (playSoundForward) {
                AudioManager::PlaySound(soundIDForward);
            }
            tween->PlayForward();
        } else {
            if (playSoundBackward) {
                AudioManager::PlaySound(soundIDBackward);
            }
            tween->PlayReverse();
        }
    } else if (gridAnimation != nullptr) {
        if (forward) {
            gridAnimation->Execute(animationCurve, animationDuration);
        } else {
            gridAnimation->ExecuteReversed(animationCurve, animationDuration);
        }
    } else {
        // With nothing to drive, the step ends here and its sub-steps are not started.
        co_return;
    }
    // Started but not awaited: a sub-step longer than this step plays on after it. The routines
    // work on the vector's own elements, so it must not change meanwhile.
    for (AnimationToRun& sub : subAnimations) {
        context.StartRoutine(sub.Execute(context));
    }
    const Tween* timing = TimingTween();
    co_await wait(timing != nullptr ? timing->Delay() + timing->Duration() : 0);
}

Routine AnimationToRun::ExecuteReversed(Node& context) {
    const bool forward = type == AnimationToRunType::FORWARD;
    if (tween != nullptr) {
        tween->SetCurve(animationCurve);
        tween->SetDuration(animationDuration);
        if (forward) {
            tween->PlayReverse();
        } else {
            tween->PlayForward();
        }
    } else if (gridAnimation != nullptr) {
        if (forward) {
            gridAnimation->ExecuteReversed(animationCurve, animationDuration);
        } else {
            gridAnimation->Execute(animationCurve, animationDuration);
        }
    } else {
        co_return;
    }
    for (AnimationToRun& sub : subAnimations) {
        context.StartRoutine(sub.ExecuteReversed(context));
    }
    const Tween* timing = TimingTween();
    // A delay of 0.2 and a duration of 0.5 make Execute wait 0.7 and this run 0.5.
    co_await wait(timing != nullptr ? timing->Duration() : 0);
}

// Touches the tweens only; a routine already waiting in a run is not ended by it.
void AnimationToRun::Reset() {
    if (Tween* timing = TimingTween()) {
        timing->SetEnabled(false);
        timing->ResetToBeginning();
    }
    for (AnimationToRun& sub : subAnimations) {
        sub.Reset();
    }
}

} // namespace tavik
