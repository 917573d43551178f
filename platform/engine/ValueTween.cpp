/*
 * Runs a number from a start to a target and reports it through callbacks: Play only sets up the
 * state, and the callbacks are called from Step once the timer lets time through.
 */
#include "platform/engine/ValueTween.h"

namespace tavik {

void ValueTween::Play(double start, double target, double seconds) {
    from = start;
    to = target;
    duration = seconds < 0 ? 0 : seconds;
    elapsed = 0;
    timer.WaitDelay(delay);
    value = from;
    SetRunning(true);
    started = false;
    timer.MarkPlayed(Owner());
}

void ValueTween::Step(const FrameTime& time) {
    if (!running) {
        return;
    }
    const auto seconds = timer.Take(time, ignoreTimeScale);
    if (!seconds) {
        return;
    }
    if (!started) {
        started = true;
        if (onStart) {
            onStart();
        }
        if (!running) {
            return; // stopped by its own start callback
        }
    }
    elapsed += *seconds;
    const bool done = duration <= 0 || elapsed + TweenTimer::TIME_EPSILON >= duration;
    const double progress = done ? 1.0 : elapsed / duration;
    value = from + (to - from) * curve.Evaluate(static_cast<float>(progress));
    if (done) {
        // Lands on the target exactly, whatever the curve gives at 1.
        value = to;
        // Stopped before the callbacks, so onComplete can call Play for another run without this
        // step ending it.
        SetRunning(false);
    }
    if (onUpdate) {
        onUpdate(value);
    }
    if (done && onComplete) {
        onComplete();
    }
}

} // namespace tavik
