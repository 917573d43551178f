#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Vec2.h"

#include <utility>

namespace tavik {

inline float LerpValue(float from, float to, float t) {
    return from + (to - from) * t;
}
inline Vec2 LerpValue(Vec2 from, Vec2 to, float t) {
    return Vec2::Lerp(from, to, t);
}
inline Color LerpValue(const Color& from, const Color& to, float t) {
    return Color::Lerp(from, to, t);
}

// A tween from one value of a property to another (curve values outside 0..1 overshoot).
template <typename T>
class PropertyTween : public Tween {
public:
    explicit PropertyTween(Node& owner) : Tween(owner) {}
    PropertyTween(Node& owner, T from, T to, double duration) : Tween(owner), from(from), to(to) {
        SetDuration(duration);
    }

    const T& From() const { return from; }
    const T& To() const { return to; }
    void SetFrom(T value) { from = value; }
    void SetTo(T value) { to = value; }
    // The property's value now.
    virtual T Current() const = 0;
    void SetStartToCurrentValue() {
        CatchUp();
        from = Current();
    }
    void SetEndToCurrentValue() {
        CatchUp();
        to = Current();
    }
    // The value the tween gives at its current progress.
    T Value() const { return LerpValue(from, to, Curve().Evaluate(Factor())); }

protected:
    // The values at the curve's lowest and highest points: every value of the loop lies between.
    std::pair<T, T> ValueBounds() const {
        const auto [low, high] = Curve().Bounds();
        return {LerpValue(from, to, low), LerpValue(from, to, high)};
    }
    virtual void Write(const T& value) = 0;
    void Apply(float curvedFactor) override { Write(LerpValue(from, to, curvedFactor)); }

private:
    T from{};
    T to{};
};

} // namespace tavik
