/*
 * Simulates and draws short-lived particles from a seeded description. Play resets the emission
 * state; then each Update ages and moves the living particles, removes the expired ones and walks
 * the emission cycle, which adds new ones through Emit. Play must come before emission, since it
 * creates the random source Emit uses. Draw only reads what the last step left.
 */
#include "platform/engine/ParticleEmitter.h"

#include "platform/SeededRandom.h"
#include "platform/engine/DrawContext.h"

#include <algorithm>
#include <cmath>

namespace tavik {

ParticleEmitter::ParticleEmitter(std::string name, EmitterDesc desc)
    : Widget(std::move(name)), desc(std::move(desc)) {}

ParticleEmitter::~ParticleEmitter() = default;

void ParticleEmitter::Play() {
    // Reseeding restarts the same sequence on each Play, and comes before Pick, which returns the
    // minimum while there is no generator. Living particles are kept.
    random = std::make_unique<SeededRandom>(desc.seed);
    played = true;
    emitting = true;
    delayLeft = Pick(desc.startDelay);
    cycleTime = 0;
    emitDebt = 0;
    nextBurst = 0;
}

void ParticleEmitter::Stop(bool clear) {
    // Without clear, living particles go on moving until their lifetime ends.
    emitting = false;
    if (clear && !particles.empty()) {
        particles.clear();
        InvalidateDrawing(DrawChange::Look);
    }
}

void ParticleEmitter::OnActivation(bool active) {
    Widget::OnActivation(active);
    // Play sets played, so enabling the node again does not restart the effect.
    if (active && playOnEnable && !played) {
        Play();
    }
}

float ParticleEmitter::Pick(const FloatRange& range) {
    // A fixed range draws no random number, so widening one shifts every later draw for the same
    // seed.
    if (range.min == range.max || !random) {
        return range.min;
    }
    return range.min + (range.max - range.min) * static_cast<float>(random->Unit());
}

Color ParticleEmitter::ColorAt(float t) const {
    const auto& stops = desc.colorOverLife;
    if (stops.empty()) {
        return Color::White();
    }
    if (t <= stops.front().time) {
        return stops.front().color;
    }
    // Stops must be in ascending time. With stops at 0.2 and 0.6, t = 0.3 blends a quarter of the
    // way.
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].time) {
            const float span = stops[i].time - stops[i - 1].time;
            const float k = span > 0 ? (t - stops[i - 1].time) / span : 1.0f;
            return Color::Lerp(stops[i - 1].color, stops[i].color, k);
        }
    }
    return stops.back().color;
}

void ParticleEmitter::Emit(int count) {
    constexpr double PI = 3.14159265358979323846;
    // Particles over the limit are dropped, not postponed: the caller has already counted them as
    // emitted.
    for (int i = 0; i < count && static_cast<int>(particles.size()) < desc.maxParticles; ++i) {
        Particle p;
        p.position = {(static_cast<float>(random->Unit()) - 0.5f) * desc.emissionBox.x,
                      (static_cast<float>(random->Unit()) - 0.5f) * desc.emissionBox.y};
        // The spread is centred on the direction: direction 90 and spread 30 start at 75 degrees
        // when Unit gives 0.
        const double angle = (desc.direction + (random->Unit() - 0.5) * desc.spread) * PI / 180.0;
        const float speed = Pick(desc.startSpeed);
        p.velocity = {static_cast<float>(std::cos(angle)) * speed,
                      static_cast<float>(std::sin(angle)) * speed};
        p.startSize = p.size = Pick(desc.startSize);
        p.startColor = Color::Lerp(desc.startColor.first, desc.startColor.second,
                                   static_cast<float>(random->Unit()));
        p.color = p.startColor * ColorAt(0);
        p.lifetime = Pick(desc.lifetime);
        particles.push_back(p);
    }
}

void ParticleEmitter::Update(const FrameTime& time) {
    Simulate(time.deltaTime);
    // Moving particles, or the last ones gone.
    if (!particles.empty() || drewParticles) {
        InvalidateDrawing(DrawChange::Look);
    }
    drewParticles = !particles.empty();
}

void ParticleEmitter::Simulate(double dt) {
    for (Particle& p : particles) {
        p.age += dt;
        p.velocity += desc.gravity * static_cast<float>(dt);
        p.position += p.velocity * static_cast<float>(dt);
        const float life = p.lifetime > 0 ? static_cast<float>(p.age / p.lifetime) : 1.0f;
        p.color = p.startColor * ColorAt(life);
        p.size = p.startSize * desc.sizeOverLife.Evaluate(life);
    }
    // Expired particles go before emission, which frees their places under the limit for this
    // step's new ones.
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!emitting) {
        return;
    }
    double left = dt;
    if (delayLeft > 0) {
        // A delay of 0.02 in a step of 0.05 leaves 0.03 for emission.
        const double used = std::min(delayLeft, left);
        delayLeft -= used;
        left -= used;
        if (delayLeft > 0) {
            return;
        }
    }
    // The cycle is walked in pieces so a frame that crosses its end emits on both sides of it.
    while (left > 0 || (cycleTime == 0 && nextBurst == 0 && !desc.bursts.empty())) {
        // The loop also runs with no time left at the start of a cycle, so a burst at time 0 is
        // not held back.
        const double toEnd = desc.duration - cycleTime;
        const double step = std::min(left, std::max(0.0, toEnd));
        const double from = cycleTime;
        cycleTime += step;
        left -= step;
        emitDebt += desc.rate * step;
        // The fraction carries over: rate 50 over 0.05 owes 2.5, so 2 are emitted and 0.5 waits.
        const int due = static_cast<int>(emitDebt);
        emitDebt -= due;
        Emit(due);
        // Bursts go out in list order, so their times must ascend; nextBurst keeps one on a step
        // boundary from firing twice.
        while (nextBurst < desc.bursts.size() && desc.bursts[nextBurst].time <= cycleTime &&
               desc.bursts[nextBurst].time >= from) {
            Emit(desc.bursts[nextBurst].count);
            ++nextBurst;
        }
        if (cycleTime >= desc.duration) {
            // A looping cycle of zero length would take steps of 0 and never use up the time left,
            // so it ends here too.
            if (!desc.looping || desc.duration <= 0) {
                emitting = false;
                return;
            }
            cycleTime = 0;
            nextBurst = 0;
        } else if (left <= 0) {
            break;
        }
    }
}

void ParticleEmitter::Draw(DrawContext& context) const {
    const Color tint = context.Tint();
    for (const Particle& p : particles) {
        const Rect local{p.position.x - p.size / 2, p.position.y - p.size / 2, p.size, p.size};
        if (desc.sprite.empty()) {
            context.AddRect(local, tint * p.color);
        } else {
            context.AddSprite(desc.sprite, local, {}, tint * p.color);
        }
    }
}

} // namespace tavik
