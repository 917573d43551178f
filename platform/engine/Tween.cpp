#include "platform/engine/Tween.h"

#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"

#include <cmath>

namespace tavik {

void Tween::SetEnabled(bool value) {
    if (value && !enabled) {
        timer.MarkPlayed(Owner());
    }
    enabled = value;
}

void Tween::Play(bool forward) {
    direction = forward ? 1 : -1;
    if (!enabled) {
        timer.WaitDelay(delay);
    }
    enabled = true;
    timer.MarkPlayed(Owner());
    if (!timer.IsWaiting()) {
        ApplyNow();
    }
}

void Tween::ResetToBeginning() {
    position = 0;
    timer.WaitDelay(delay);
    ApplyNow();
}

void Tween::Sample(float factor) {
    const double clamped = factor < 0 ? 0.0 : (factor > 1 ? 1.0 : factor);
    position = duration > 0 ? clamped * duration : clamped;
    ApplyNow();
}

float Tween::Factor() const {
    if (duration <= 0) {
        return position > 0 ? 1.0f : 0.0f;
    }
    return static_cast<float>(position / duration);
}

void Tween::Step(const FrameTime& time) {
    if (!enabled) {
        return;
    }
    if (const auto seconds = timer.Take(time, ignoreTimeScale)) {
        Advance(*seconds);
    }
}

void Tween::Advance(double seconds) {
    if (duration <= 0) {
        // Nothing to interpolate: jump to the end it plays towards.
        position = direction > 0 ? 1 : 0;
        Apply(curve.Evaluate(direction > 0 ? 1.0f : 0.0f));
        if (style == TweenStyle::Once) {
            Finish();
        }
        return;
    }
    position += seconds * direction;
    switch (style) {
    case TweenStyle::Once:
        if (direction > 0 && position + TweenTimer::TIME_EPSILON >= duration) {
            position = duration;
            Finish();
            return;
        }
        if (direction < 0 && position - TweenTimer::TIME_EPSILON <= 0) {
            position = 0;
            Finish();
            return;
        }
        break;
    case TweenStyle::Loop:
        position = std::fmod(position, duration);
        if (position < 0) {
            position += duration;
        }
        break;
    case TweenStyle::PingPong:
        // Reflect at the ends as often as the step crosses them.
        while (position > duration || position < 0) {
            if (position > duration) {
                position = 2 * duration - position;
                direction = -1;
            } else {
                position = -position;
                direction = 1;
            }
        }
        break;
    }
    ApplyNow();
}

void Tween::Finish() {
    enabled = false;
    ApplyNow();
    Scene::ScopedWalk walk(Owner().GetScene());
    finishedEvent.Invoke();
}

} // namespace tavik
