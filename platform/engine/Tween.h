#pragma once

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Rect.h"
#include "platform/engine/TweenTimer.h"

#include <optional>

namespace tavik {

// Once: plays to its end and stops (finished handlers run). Loop: starts over at the end.
// PingPong: turns back at each end. Loop and PingPong run until switched off.
enum class TweenStyle { Once, Loop, PingPong };

// A tween of one property of its node: a small stepper that moves its position along
// [0, duration] by each frame's time (game time, or real time when it ignores the time scale),
// maps the progress 0..1 through its curve and writes the property. It waits its delay each time
// it is played from rest. A tween played during a frame starts moving on the next one, so its
// progress is the time since it was played. It stands still while its node is inactive.
//
// A looping tween whose node cannot be seen (the draw list finds its drawing out of the screen or
// its clip over the whole loop) is not stepped: it sleeps, and catches up with the clock as soon
// as its node may show again or the tween is asked anything, so it gives the values continuous
// stepping gives. Meanwhile the property keeps the value it was last given.
class Tween : public Component {
public:
    // Created at rest: not stepped until played.
    explicit Tween(Node& owner) : Component(owner) { SetStepping(false); }

    double Duration() const { return duration; }
    void SetDuration(double seconds);
    double Delay() const { return delay; }
    void SetDelay(double seconds) { delay = seconds < 0 ? 0 : seconds; }
    const AnimationCurve& Curve() const { return curve; }
    void SetCurve(AnimationCurve value);
    TweenStyle Style() const { return style; }
    void SetStyle(TweenStyle value);
    bool IgnoresTimeScale() const { return ignoreTimeScale; }
    void SetIgnoreTimeScale(bool value);

    // Running. A tween is created at rest, and comes to rest at the end of a Once play.
    bool IsEnabled() const { return enabled; }
    // Runs on (or stops) from where it is, without waiting the delay again.
    void SetEnabled(bool value);

    // Plays towards the end (forward) or the start (reverse) from where it is now. From rest it
    // first waits its delay; with no delay the property takes the current value at once.
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Back to the start: progress 0, the property at its start value, the delay to wait again
    // on the next play. Running or not stays as it was.
    void ResetToBeginning();
    // Puts the tween at a progress (0..1) and writes the property.
    void Sample(float factor);

    // Progress along the tween, 0..1, before the curve.
    float Factor() const;
    bool IsForward() const;

    // Raised when a Once play reaches its end (either end when reversed).
    Event<>& OnFinished() { return finishedEvent; }

protected:
    // Writes the property for a curved progress.
    virtual void Apply(float curvedFactor) = 0;
    void Step(const FrameTime& time) override;
    void OnOwnerActivation(bool active) override;
    // Where the node's drawing may lie in its parent's space at any point of the loop, given
    // what it covers in its own space; none when the tween could send it anywhere or changes
    // more than where it lies (such a tween never sleeps).
    virtual std::optional<Rect> LoopReach(const Rect& /*covered*/) const { return std::nullopt; }
    // False for tweens that leave the node where it is (colours).
    virtual bool MovesOwner() const { return true; }
    // Brings a sleeping tween up to the clock, before its state or its property is read.
    void CatchUp() const;

private:
    friend class OffViewTweens;

    void Advance(double seconds);
    void Finish();
    void SetRunning(bool value);
    void ApplyNow() { Apply(curve.Evaluate(FactorNow())); }
    float FactorNow() const;
    // A loop with nothing else to do (no delay to wait, no finished handlers) may sleep.
    bool CanSleep() const;
    void Sleep();
    void Wake();
    double ClockNow() const;

    double duration = 1;
    double delay = 0;
    AnimationCurve curve;
    TweenStyle style = TweenStyle::Once;
    bool ignoreTimeScale = false;
    bool enabled = false;
    int direction = 1;
    double position = 0;
    TweenTimer timer;
    Event<> finishedEvent;
    bool asleep = false;
    // The clock (game or real time) the tween had reached when it fell asleep.
    double asleepAt = 0;
};

} // namespace tavik
