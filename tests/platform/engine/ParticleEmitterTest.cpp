/*
 * Steps emitters through chosen frame lengths and checks which particles they hold afterwards.
 * Apart from the first test, which only asks a description for its duration, each test adds a
 * ParticleEmitter to the fixture's scene and lets Scene::Advance emit, age and move its particles.
 * No emitter is started by hand: the first Advance already emits. The steps are picked around
 * cycle ends and lifetimes, so a changed duration or lifetime means working them out again.
 */
#include "platform/engine/ParticleEmitter.h"

#include "platform/engine/Scene.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

// All particles come out at time 0 and, with no start speed, stay where they were put unless a
// test adds gravity.
EmitterDesc Burst(int count) {
    EmitterDesc desc;
    desc.duration = 1;
    desc.looping = false;
    desc.rate = 0;
    desc.bursts = {{0, count}};
    desc.lifetime = FloatRange::Between(1, 2);
    desc.startSpeed = FloatRange::Constant(0);
    desc.emissionBox = {100, 50};
    return desc;
}

class ParticleEmitterTest : public ::testing::Test {
public:
    GameClock clock;
    Scene scene{clock};
};

TEST_F(ParticleEmitterTest, PlayOutDurationCountsTheLongestDelayAndLife) {
    EmitterDesc desc;
    desc.duration = 1;
    desc.startDelay = FloatRange::Constant(0.5f);
    desc.lifetime = FloatRange::Between(1, 2);
    // One cycle of 1 s, the delay of 0.5 s and the upper life of 2 s.
    EXPECT_DOUBLE_EQ(desc.PlayOutDuration(), 3.5);
}

TEST_F(ParticleEmitterTest, EmitsAtItsRateAndStopsAfterOneCycleWithoutLooping) {
    EmitterDesc desc;
    desc.duration = 1;
    desc.looping = false;
    desc.rate = 10;
    desc.lifetime = FloatRange::Constant(5);
    auto& emitter = scene.Root().AddChild<ParticleEmitter>("FX", desc);
    scene.Advance(0.5);
    EXPECT_EQ(emitter.Particles().size(), 5u);
    // 1.25 s in all, but the cycle ends at 1 s, so 10 particles and not 12; with lives of 5 s none
    // has died.
    scene.Advance(0.75);
    EXPECT_EQ(emitter.Particles().size(), 10u);
    EXPECT_FALSE(emitter.IsEmitting());
    EXPECT_TRUE(emitter.IsAlive());
}

TEST_F(ParticleEmitterTest, LoopingGoesOnUntilLoopingIsSwitchedOff) {
    EmitterDesc desc;
    desc.duration = 1;
    desc.rate = 0;
    desc.bursts = {{0, 3}};
    desc.lifetime = FloatRange::Constant(0.5f);
    auto& emitter = scene.Root().AddChild<ParticleEmitter>("FX", desc);
    scene.Advance(0.1);
    EXPECT_EQ(emitter.Particles().size(), 3u);
    scene.Advance(1.0); // into the second cycle: a new burst, the first ones dead
    EXPECT_EQ(emitter.Particles().size(), 3u);
    EXPECT_TRUE(emitter.IsEmitting());
    emitter.SetLooping(false);
    // The second cycle runs out at 2 s, inside this frame that ends at 2.1 s, and no third one
    // begins.
    scene.Advance(1.0);
    EXPECT_FALSE(emitter.IsEmitting());
    scene.Advance(0.5);
    EXPECT_FALSE(emitter.IsAlive());
}

TEST_F(ParticleEmitterTest, ParticlesLiveTheirLifetimeInsideTheBox) {
    auto& emitter = scene.Root().AddChild<ParticleEmitter>("FX", Burst(20));
    scene.Advance(0.016);
    ASSERT_EQ(emitter.Particles().size(), 20u);
    for (const auto& p : emitter.Particles()) {
        // The box is centred on the emitter, so half of 100 by 50 lies to either side.
        EXPECT_LE(std::abs(p.position.x), 50);
        EXPECT_LE(std::abs(p.position.y), 25);
        EXPECT_GE(p.lifetime, 1);
        EXPECT_LE(p.lifetime, 2);
    }
    // 0.999 s in all, just under the shortest life; the last step goes past the longest one.
    scene.Advance(0.983);
    EXPECT_EQ(emitter.Particles().size(), 20u) << "none dies before its shortest life";
    scene.Advance(1.1);
    EXPECT_TRUE(emitter.Particles().empty());
}

TEST_F(ParticleEmitterTest, TheSameSeedGivesTheSameParticles) {
    auto& a = scene.Root().AddChild<ParticleEmitter>("A", Burst(5));
    auto& b = scene.Root().AddChild<ParticleEmitter>("B", Burst(5));
    scene.Advance(0.1);
    ASSERT_EQ(a.Particles().size(), b.Particles().size());
    for (std::size_t i = 0; i < a.Particles().size(); ++i) {
        EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
    }
}

TEST_F(ParticleEmitterTest, GravityColourOverLifeAndDrawing) {
    EmitterDesc desc = Burst(1);
    desc.lifetime = FloatRange::Constant(1);
    desc.emissionBox = {};
    desc.gravity = {0, -100};
    desc.startSize = FloatRange::Constant(8);
    desc.colorOverLife = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    desc.sprite = "star";
    auto& emitter = scene.Root().AddChild<ParticleEmitter>("FX", desc);
    scene.Advance(0.25); // the burst happens in this frame, at the start of its cycle
    scene.Advance(0.5);
    const auto& p = emitter.Particles().at(0);
    // Only the second frame counts for the particle: 0.5 s at -100 gives -50, and half of its 1 s
    // life gives alpha 0.5.
    EXPECT_FLOAT_EQ(p.velocity.y, -50);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-5);
    const DrawList list = scene.BuildDrawList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].sprite, "star");
    EXPECT_EQ(list[0].rect.Size(), (Vec2{8, 8}));
}

TEST_F(ParticleEmitterTest, StopClearsAtOnceOrLetsParticlesLiveOut) {
    auto& emitter = scene.Root().AddChild<ParticleEmitter>("FX", Burst(4));
    scene.Advance(0.016);
    emitter.Stop();
    EXPECT_EQ(emitter.Particles().size(), 4u);
    emitter.Stop(true);
    EXPECT_FALSE(emitter.IsAlive());
}

} // namespace
} // namespace tavik
