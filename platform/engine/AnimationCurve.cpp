/*
 * Evaluates keyframed easing curves and bounds their values. The keys stay sorted by time, through
 * the sort in the constructor and the ordered insert in AddKey, and the binary search in Evaluate
 * depends on that.
 */
#include "platform/engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace tavik {

AnimationCurve::AnimationCurve() : keys{{0, 0, 1, 1}, {1, 1, 1, 1}} {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keyframes) : keys(std::move(keyframes)) {
    // Stable, so keys at one time keep the order given, which decides the values on either side of
    // a jump.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear() {
    return {};
}

AnimationCurve AnimationCurve::EaseInOut() {
    return AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});
}

AnimationCurve AnimationCurve::EaseIn() {
    // With these tangents the Hermite sum reduces to t squared: at 0.5 it is 0.5 - 0.25 = 0.25.
    return AnimationCurve({{0, 0, 0, 0}, {1, 1, 2, 2}});
}

AnimationCurve AnimationCurve::EaseOut() {
    return AnimationCurve({{0, 0, 2, 2}, {1, 1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float value) {
    return AnimationCurve({{0, value, 0, 0}, {1, value, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                                     [](float time, const Keyframe& k) { return time < k.time; });
    keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // The end checks above leave a time strictly between the first and last keys, so next is
    // neither begin nor end and next - 1 exists.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float span = k1.time - k0.time;
    if (span <= 0) {
        return k1.value; // two keys at one time: a jump
    }
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) {
        return k0.value;
    }
    const float s = (time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1 over the piece, hence the
    // factor span.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

std::pair<float, float> AnimationCurve::Bounds() const {
    if (keys.empty()) {
        return {0, 0};
    }
    // The values at 0 and 1 count even when the keys cover only part of that range or lie outside
    // it.
    float low = Evaluate(0);
    float high = low;
    const auto include = [&](float value) {
        low = std::min(low, value);
        high = std::max(high, value);
    };
    include(Evaluate(1));
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const Keyframe& k0 = keys[i];
        const Keyframe& k1 = keys[i + 1];
        if (k1.time < 0 || k0.time > 1) {
            continue;
        }
        include(k0.value);
        include(k1.value);
        // As a Bezier piece, the Hermite one lies within its four control points.
        const float third = (k1.time - k0.time) / 3;
        // An infinite tangent has no control point; such a piece holds its left value, already
        // included above.
        if (third > 0 && std::isfinite(k0.outTangent) && std::isfinite(k1.inTangent)) {
            include(k0.value + third * k0.outTangent);
            include(k1.value - third * k1.inTangent);
        }
    }
    return {low, high};
}

} // namespace tavik
