#pragma once

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Color.h"
#include "platform/engine/Vec2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tavik {

// A value drawn uniformly between two bounds (equal bounds: a constant).
struct FloatRange {
    float min = 0;
    float max = 0;
    static constexpr FloatRange Constant(float value) { return {value, value}; }
    static constexpr FloatRange Between(float low, float high) { return {low, high}; }
    constexpr float Largest() const { return min > max ? min : max; }
};

// A colour drawn between two colours (channel by channel, one draw for all channels).
struct ColorRange {
    Color first = Color::White();
    Color second = Color::White();
};

// A key of the colour a particle takes over its life (0 at birth, 1 at death).
struct ColorStop {
    float time = 0;
    Color color = Color::White();
};

// A number of particles emitted at once, at a time of each emission cycle.
struct EmitterBurst {
    double time = 0;
    int count = 0;
};

// A particle effect described as data. Times in seconds of game time, lengths in UI units of
// the emitter's space, angles in degrees counter-clockwise (90 points up).
struct EmitterDesc {
    // One emission cycle; looping effects start a new cycle at its end.
    double duration = 5;
    bool looping = true;
    // Before the first cycle; drawn once per play.
    FloatRange startDelay = FloatRange::Constant(0);
    // How long each particle lives; drawn per particle.
    FloatRange lifetime = FloatRange::Constant(1);
    // Particles per second during a cycle, and bursts on top.
    float rate = 10;
    std::vector<EmitterBurst> bursts;
    int maxParticles = 500;
    // Particles are born anywhere in this box, centred on the emitter.
    Vec2 emissionBox{0, 0};
    FloatRange startSize = FloatRange::Constant(10);
    ColorRange startColor;
    FloatRange startSpeed = FloatRange::Constant(100);
    float direction = 90;
    // The direction varies by up to half of this either way.
    float spread = 0;
    Vec2 gravity{0, 0};
    // Multiplies the start colour over the life; empty: the start colour throughout.
    std::vector<ColorStop> colorOverLife;
    // Multiplies the start size over the life.
    AnimationCurve sizeOverLife = AnimationCurve::Constant(1);
    // Sprite of each particle; empty: a plain square.
    std::string sprite;
    // Draws are repeatable: each play starts from this seed.
    std::uint64_t seed = 1;

    // How long a play lasts once looping is off: one cycle, plus the longest start delay, plus
    // the longest lifetime (the last particles must live out).
    double PlayOutDuration() const { return duration + startDelay.Largest() + lifetime.Largest(); }
};

} // namespace tavik
