/*
 * Moves a position, in seconds, along a duration and writes the curved progress through Apply.
 * Step asks the timer how far to move and hands that to Advance, which treats the ends by style. A
 * sleeping tween is not stepped; CatchUp feeds the time missed since asleepAt into the same
 * Advance. The setters here call Wake first, so that the time slept is counted under the old
 * settings.
 */
#include "platform/engine/Tween.h"

#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"

#include <cmath>

namespace tavik {

void Tween::SetDuration(double seconds) {
    Wake();
    // The position stays in seconds, so progress shifts: at 1 second, going from a duration of 2
    // to 4 takes Factor from 0.5 to 0.25.
    duration = seconds < 0 ? 0 : seconds;
}

void Tween::SetCurve(AnimationCurve value) {
    Wake();
    curve = std::move(value);
}

void Tween::SetStyle(TweenStyle value) {
    Wake();
    style = value;
    SetWatchesView(enabled && style != TweenStyle::Once);
}

void Tween::SetIgnoreTimeScale(bool value) {
    Wake();
    ignoreTimeScale = value;
}

void Tween::SetEnabled(bool value) {
    Wake();
    if (value && !enabled) {
        timer.MarkPlayed(Owner());
    }
    SetRunning(value);
}

void Tween::SetRunning(bool value) {
    enabled = value;
    SetStepping(value);
    SetWatchesView(enabled && style != TweenStyle::Once);
}

void Tween::Play(bool forward) {
    Wake();
    direction = forward ? 1 : -1;
    // A tween already running keeps what is left of its delay; only a play from rest waits anew.
    if (!enabled) {
        timer.WaitDelay(delay);
    }
    SetRunning(true);
    timer.MarkPlayed(Owner());
    if (!timer.IsWaiting()) {
        ApplyNow();
    }
}

void Tween::ResetToBeginning() {
    Wake();
    position = 0;
    timer.WaitDelay(delay);
    ApplyNow();
}

void Tween::Sample(float factor) {
    Wake();
    const double clamped = factor < 0 ? 0.0 : (factor > 1 ? 1.0 : factor);
    // With no duration the position holds the progress itself, and FactorNow reads anything above
    // 0 as the end.
    position = duration > 0 ? clamped * duration : clamped;
    ApplyNow();
}

float Tween::Factor() const {
    CatchUp();
    return FactorNow();
}

bool Tween::IsForward() const {
    CatchUp();
    return direction > 0;
}

float Tween::FactorNow() const {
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

void Tween::OnOwnerActivation(bool active) {
    // An inactive node's tween stands still from where continuous stepping would have it.
    if (!active) {
        Wake();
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
        // The overshoot carries over: with duration 2, position 2.5 becomes 0.5, and in reverse
        // -0.5 becomes 1.5.
        position = std::fmod(position, duration);
        if (position < 0) {
            position += duration;
        }
        break;
    case TweenStyle::PingPong:
        // Reflect at the ends as often as the step crosses them.
        while (position > duration || position < 0) {
            if (position > duration) {
                // With duration 1, position 2.3 becomes -0.3 here and then 0.3 below, playing
                // forward again.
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
    // Stopped and written at its end before the handlers run, so they see the final value and may
    // play the tween again.
    SetRunning(false);
    ApplyNow();
    Scene::ScopedWalk walk(Owner().GetScene());
    finishedEvent.Invoke();
}

double Tween::ClockNow() const {
    const Scene* scene = Owner().GetScene();
    return scene != nullptr ? scene->SteppedTime(ignoreTimeScale) : asleepAt;
}

bool Tween::CanSleep() const {
    const Scene* scene = Owner().GetScene();
    // A tween waiting its delay has to be stepped: CatchUp goes past the timer straight to Advance
    // and would skip the wait.
    return enabled && style != TweenStyle::Once && !timer.IsWaiting() && scene != nullptr &&
           !timer.PlayedOn(scene->FrameCount()) && !finishedEvent.HasHandlers();
}

void Tween::Sleep() {
    if (asleep || !CanSleep()) {
        return;
    }
    asleep = true;
    asleepAt = ClockNow();
    SetStepping(false);
}

void Tween::Wake() {
    if (asleep) {
        // CatchUp does nothing on a tween that is awake, so the flag is cleared only after it.
        CatchUp();
        asleep = false;
        SetStepping(true);
    }
}

void Tween::CatchUp() const {
    if (!asleep) {
        return;
    }
    // A sleeping tween's state is the clock's to give: asked, it is brought up to date, and
    // sleeps on from there.
    auto& self = const_cast<Tween&>(*this);
    const double now = ClockNow();
    const double slept = now - asleepAt;
    // Moved on before Advance, so a CatchUp reached from inside Apply finds no time left to add.
    self.asleepAt = now;
    if (slept <= 0) {
        return;
    }
    // The loop repeats: only the part of a period left over moves it.
    const double period = style == TweenStyle::PingPong ? 2 * duration : duration;
    // A ping-pong of duration 1 repeats every 2 seconds, so 5.5 seconds slept move it by 1.5.
    self.Advance(period > 0 ? std::fmod(slept, period) : slept);
}

} // namespace tavik
