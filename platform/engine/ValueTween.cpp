#include "platform/engine/ValueTween.h"

#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"

namespace tavik {

namespace {
constexpr double TIME_EPSILON = 1e-9;
} // namespace

void ValueTween::Play(double start, double target, double seconds) {
    from = start;
    to = target;
    duration = seconds < 0 ? 0 : seconds;
    elapsed = 0;
    delayLeft = delay;
    value = from;
    running = true;
    started = false;
    const Scene* scene = Owner().GetScene();
    playFrame = scene != nullptr ? scene->FrameCount() : 0;
}

void ValueTween::Step(const FrameTime& time) {
    if (!running || time.frame == playFrame) {
        return;
    }
    double seconds = ignoreTimeScale ? time.realDeltaTime : time.deltaTime;
    if (delayLeft > 0) {
        if (seconds + TIME_EPSILON < delayLeft) {
            delayLeft -= seconds;
            return;
        }
        seconds -= delayLeft;
        delayLeft = 0;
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
    elapsed += seconds;
    const bool done = duration <= 0 || elapsed + TIME_EPSILON >= duration;
    const double progress = done ? 1.0 : elapsed / duration;
    value = from + (to - from) * curve.Evaluate(static_cast<float>(progress));
    if (done) {
        value = to;
        running = false;
    }
    if (onUpdate) {
        onUpdate(value);
    }
    if (done && onComplete) {
        onComplete();
    }
}

} // namespace tavik
