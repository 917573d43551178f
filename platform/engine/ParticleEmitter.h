#pragma once

#include "platform/engine/EmitterDesc.h"
#include "platform/engine/Widget.h"

#include <memory>
#include <vector>

namespace tavik {

class SeededRandom;

// Simulates an EmitterDesc in game time and draws its particles (in its own space, so they move
// with the node it hangs on). It plays when it becomes active unless told otherwise; Stop ends
// the emission and lets the particles live out, or clears them at once.
class ParticleEmitter : public Widget {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float startSize = 0;
        float size = 0;
        Color startColor;
        Color color;
        double age = 0;
        double lifetime = 0;
    };

    explicit ParticleEmitter(std::string name = {}, EmitterDesc desc = {});
    ~ParticleEmitter() override;

    const EmitterDesc& Desc() const { return desc; }
    void SetDesc(EmitterDesc value) { desc = std::move(value); }
    void SetLooping(bool looping) { desc.looping = looping; }
    void SetEmissionBox(Vec2 box) { desc.emissionBox = box; }
    bool PlaysOnEnable() const { return playOnEnable; }
    void SetPlayOnEnable(bool value) { playOnEnable = value; }

    // Starts a new play from the seed (particles already out stay).
    void Play();
    // Ends the emission; with `clear` the particles vanish too.
    void Stop(bool clear = false);
    bool IsEmitting() const { return emitting; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return emitting || !particles.empty(); }
    const std::vector<Particle>& Particles() const { return particles; }

    void Draw(DrawContext& context) const override;
    // Particles fly out of its rectangle: never culled.
    std::optional<Rect> LocalCoverage() const override { return std::nullopt; }

protected:
    void OnActivation(bool active) override;
    void Update(const FrameTime& time) override;

private:
    void Emit(int count);
    void Simulate(double dt);
    float Pick(const FloatRange& range);
    Color ColorAt(float lifeFraction) const;

    EmitterDesc desc;
    std::unique_ptr<SeededRandom> random;
    std::vector<Particle> particles;
    bool playOnEnable = true;
    bool played = false;
    bool emitting = false;
    bool drewParticles = false;
    double delayLeft = 0;
    double cycleTime = 0;
    double emitDebt = 0;
    std::size_t nextBurst = 0;
};

} // namespace tavik
