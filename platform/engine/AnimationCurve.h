#pragma once

#include <utility>
#include <vector>

namespace tavik {

// One key of a curve: the value at a time, with the slopes going in and coming out.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A curve through keyframes, cubic Hermite between neighbouring keys (an infinite tangent holds
// the left key's value until the next key). Before the first key it gives the first value, after
// the last key the last value. Tweens map their progress (0..1) through one.
class AnimationCurve {
public:
    // Linear from (0, 0) to (1, 1).
    AnimationCurve();
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear();
    // Slow at both ends (zero tangents).
    static AnimationCurve EaseInOut();
    // Slow start (t²) and slow end (2t − t²).
    static AnimationCurve EaseIn();
    static AnimationCurve EaseOut();
    static AnimationCurve Constant(float value);

    // The curve's value at a time; 0 for a curve without keys.
    float Evaluate(float time) const;
    // Lowest and highest values over times 0..1, or a little beyond (each piece is bounded by
    // its control points): never narrower than the curve.
    std::pair<float, float> Bounds() const;

    const std::vector<Keyframe>& Keys() const { return keys; }
    // Inserts a key in time order.
    void AddKey(Keyframe key);

private:
    std::vector<Keyframe> keys;
};

} // namespace tavik
