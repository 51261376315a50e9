/*
 * Checks the particle emitter on its own, without drawing. The tests set its settings, call Play,
 * advance time by hand with Step, and then look at the particles left alive.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleEmitter.h"

namespace mw {
namespace {

TEST(ParticleEmitterTest, EmitsAtItsRateWithABurstUpToTheCap) {
    ParticleEmitter emitter;
    emitter.settings.rate = 10;
    emitter.settings.burst = 5;
    emitter.settings.lifetime = 100;
    emitter.Play(Vec3(0));
    // The burst comes out in Play itself, before any Step.
    EXPECT_EQ(emitter.particles().size(), 5u);
    for (int frame = 0; frame < 30; ++frame) emitter.Step(1.0f / 30, Vec3(0));
    // Thirty steps make one second: 5 from the burst and 10 from the rate. Each step earns only a
    // third of a particle, so dropping fractions would emit none.
    EXPECT_NEAR(static_cast<int>(emitter.particles().size()), 15, 1) << "ten a second, fractions carried over";

    emitter.settings.maxParticles = 20;
    // Three more seconds would bring the count to about 45 without the cap.
    for (int frame = 0; frame < 90; ++frame) emitter.Step(1.0f / 30, Vec3(0));
    EXPECT_EQ(emitter.particles().size(), 20u);
}

TEST(ParticleEmitterTest, ParticlesFallAgeAndDie) {
    ParticleEmitter emitter;
    emitter.settings = {.rate = 0,
                        .lifetime = 1,
                        .velocity = Vec3(1, 0, 0),
                        .spread = 0,
                        .gravity = Vec3(0, -10, 0),
                        .startSize = 1,
                        .endSize = 3,
                        .startColor = kWhite,
                        .endColor = kRed};
    emitter.Play(Vec3(0));
    emitter.Emit(1, Vec3(0, 5, 0));
    emitter.Step(0.5f, Vec3(0));
    ASSERT_EQ(emitter.particles().size(), 1u);
    const auto& particle = emitter.particles()[0];
    EXPECT_FLOAT_EQ(particle.position.x, 0.5f);
    EXPECT_LT(particle.position.y, 5.0f) << "gravity pulls it down";
    // Half of the lifetime has passed, so size and colour are halfway: 1 to 3 gives 2.
    EXPECT_FLOAT_EQ(emitter.Size(particle), 2);
    EXPECT_EQ(emitter.ColorOf(particle), Mix(kWhite, kRed, 0.5f));
    // The age is now 1.1, past the lifetime of 1.
    emitter.Step(0.6f, Vec3(0));
    EXPECT_TRUE(emitter.particles().empty());
}

TEST(ParticleEmitterTest, WithoutLoopItStopsAfterItsDurationAndStopLetsTheLivingFinish) {
    ParticleEmitter emitter;
    emitter.settings = {.rate = 10, .duration = 0.5f, .loop = false, .lifetime = 10};
    emitter.Play(Vec3(0));
    for (int frame = 0; frame < 60; ++frame) emitter.Step(1.0f / 30, Vec3(0));
    EXPECT_FALSE(emitter.playing());
    // Ten a second for half a second gives 5, and a lifetime of 10 keeps them through the 2
    // seconds stepped.
    EXPECT_EQ(emitter.particles().size(), 5u);

    emitter.settings.loop = true;
    emitter.Play(Vec3(0));
    emitter.Stop();
    emitter.Step(1, Vec3(0));
    // Still emitting, this step would have added 10. Play also keeps the particles that were
    // there.
    EXPECT_EQ(emitter.particles().size(), 5u);
    EXPECT_TRUE(emitter.alive());
}

}  // namespace
}  // namespace mw
