#pragma once

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/TweenTimer.h"

#include <functional>

namespace tavik {

// A number moved from a value to a target over a duration, told through callbacks: onStart when
// it starts moving (after its delay), onUpdate with each frame's value, onComplete once the
// target is reached (after a last onUpdate with the target itself). Like the property tweens it
// starts moving on the frame after Play, reads game time unless told to ignore the time scale,
// and stands still while its node is inactive.
class ValueTween : public Component {
public:
    // Created at rest: not stepped until played.
    explicit ValueTween(Node& owner) : Component(owner) { SetStepping(false); }

    std::function<void()> onStart;
    std::function<void(double)> onUpdate;
    std::function<void()> onComplete;

    // Starts (or restarts) a run from `from` to `to`.
    void Play(double from, double to, double duration);
    // Stops without completing.
    void Stop() { SetRunning(false); }
    bool IsRunning() const { return running; }
    double Value() const { return value; }

    void SetDelay(double seconds) { delay = seconds < 0 ? 0 : seconds; }
    void SetCurve(AnimationCurve value) { curve = std::move(value); }
    void SetIgnoreTimeScale(bool value) { ignoreTimeScale = value; }

protected:
    void Step(const FrameTime& time) override;

private:
    void SetRunning(bool value) {
        running = value;
        SetStepping(value);
    }

    double from = 0;
    double to = 0;
    double duration = 0;
    double elapsed = 0;
    double delay = 0;
    double value = 0;
    AnimationCurve curve;
    bool ignoreTimeScale = false;
    bool running = false;
    bool started = false;
    TweenTimer timer;
};

} // namespace tavik
