/*
 * Drives a particle system by hand with fixed time steps and compares the number of live particles
 * with counts worked out from rate, lifetime, burst and cap. Most tests start from a stopped
 * system with known settings, change what they are about, call Play and step it with Simulate. One
 * test leaves the system as created and lets the world's frames move it instead. Others call Emit
 * directly, which works without Play, and read or rewrite the particles through a buffer. Each
 * test builds its own World, so no particles carry over between tests.
 */
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/scene/World.h"

using namespace platform;

namespace {

ParticleSystem& AddSystem(World& world) {
    auto& ps = world.CreateObject("sparks").AddComponent<ParticleSystem>();
    ps.Stop();  // it played on creation
    ps.SetEmissionRate(10);
    ps.SetStartLifetime(1.0f);
    ps.SetDuration(5.0f);
    return ps;
}

// Steps of 0.1 s keep the emission arithmetic exact enough to count particles.
void SimulateFor(ParticleSystem& ps, float seconds) {
    // The small margin keeps the step count right although t is a rounded sum: 0.5 s must give
    // five steps, and a sum that lands just under the end would otherwise add a sixth.
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.1f) ps.Simulate(0.1f);
}

TEST(ParticleSystem, LiveCountFollowsEmissionLifetimeAndCap) {
    struct Case {
        const char* name;
        float rate;
        float lifetime;
        int max_particles;
        int burst;
        float seconds;
        int expected;
    };
    // The lifetimes 1.05 and 0.55 end halfway between two steps, so rounding can't decide whether
    // a particle is still alive. At 10 per second and 1.05 s the live ones are aged 0, 0.1, up to
    // 1.0, which makes 11; at 0.55 s they are aged 0 to 0.5, which makes 6. In the cap case 100
    // particles are due within the second, none has reached its 5 s, and 20 are kept.
    const Case cases[] = {
        {"half a second at 10/s", 10, 1.0f, 1000, 0, 0.5f, 5},
        {"steady state: the last lifetime's worth", 10, 1.05f, 1000, 0, 3.0f, 11},
        {"short lives", 10, 0.55f, 1000, 0, 3.0f, 6},
        {"the cap drops the excess", 100, 5.0f, 20, 0, 1.0f, 20},
        {"a burst at the start", 0, 1.0f, 1000, 7, 0.5f, 7},
        {"the burst dies with its lifetime", 0, 1.0f, 1000, 7, 1.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        ParticleSystem& ps = AddSystem(world);
        ps.SetEmissionRate(c.rate);
        ps.SetStartLifetime(c.lifetime);
        ps.SetMaxParticles(c.max_particles);
        ps.SetBurstCount(c.burst);
        ps.Play();
        SimulateFor(ps, c.seconds);
        EXPECT_EQ(ps.ParticleCount(), c.expected);
    }
}

TEST(ParticleSystem, ExtremeSettingsNeitherHangNorOverflowAndTheCapHolds) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void(ParticleSystem&)> set;
        float step;
        int expected;
    };
    // In a step of 0.02 s, a cycle of 1e-10 s would repeat 200 million times with a burst each,
    // and a rate of 1e12 would ask for 2e10 particles, more than a 32-bit int can count. Both have
    // to end at the cap of 50.
    const Case cases[] = {
        {"cycles far shorter than a frame",
         [](ParticleSystem& ps) {
             ps.SetDuration(1e-10f);
             ps.SetBurstCount(1);
         },
         0.02f, 50},
        {"a rate beyond what an int holds", [](ParticleSystem& ps) { ps.SetEmissionRate(1e12f); },
         0.02f, 50},
        {"a burst beyond any cap", [](ParticleSystem& ps) { ps.SetBurstCount(2000000000); }, 0.02f,
         50},
        {"a NaN rate emits nothing", [&](ParticleSystem& ps) { ps.SetEmissionRate(nan); }, 0.02f,
         0},
        {"a NaN frame time moves nothing", [](ParticleSystem&) {}, nan, 0},
        {"an infinite frame time moves nothing", [](ParticleSystem&) {},
         std::numeric_limits<float>::infinity(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        ParticleSystem& ps = AddSystem(world);
        // With the steady emission off, whatever appears comes from the setting under test.
        ps.SetEmissionRate(0);
        ps.SetMaxParticles(50);
        c.set(ps);
        ps.Play();
        for (int i = 0; i < 3; ++i) ps.Simulate(c.step);
        EXPECT_EQ(ps.ParticleCount(), c.expected);
        for (const Particle& p : ps.Particles()) {
            ASSERT_TRUE(std::isfinite(p.Position.x) && std::isfinite(p.RemainingLifetime));
        }
        // A NaN or infinite step added to the cycle time would stay in it for good, so this is
        // checked after all three steps.
        EXPECT_TRUE(std::isfinite(ps.CycleTime()));
    }
}

TEST(ParticleSystem, AHugeCapDoesNotReserveItAllUpFront) {
    World world;
    ParticleSystem& ps = AddSystem(world);
    ps.SetMaxParticles(2000000000);  // would be 100+ GB of particles
    ps.Emit(3);
    EXPECT_EQ(ps.ParticleCount(), 3);
}

TEST(ParticleSystem, StopEndsEmissionButLetsParticlesFinishAndClearRemovesThem) {
    World world;
    ParticleSystem& ps = AddSystem(world);
    // Particles are born at 0.1, 0.2, up to 0.5 s and live 0.55 s. At 0.8 s those of 0.1 and 0.2
    // have ended (0.65 and 0.75) and three are left; by 1.1 s the last one, due at 1.05, is gone
    // too.
    ps.SetStartLifetime(0.55f);
    ps.Play();
    SimulateFor(ps, 0.5f);
    ps.Stop();
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_TRUE(ps.IsAlive());
    EXPECT_EQ(ps.ParticleCount(), 5);
    SimulateFor(ps, 0.3f);
    EXPECT_EQ(ps.ParticleCount(), 3) << "no new ones; the two oldest have died";
    SimulateFor(ps, 0.3f);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());

    ps.Emit(4);
    EXPECT_EQ(ps.ParticleCount(), 4) << "Emit works on a stopped system";
    ps.Clear();
    EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST(ParticleSystem, ANonLoopingSystemPlaysOneCycleAndStopsWhenItsLastParticleDies) {
    World world;
    ParticleSystem& ps = AddSystem(world);
    ps.SetLoop(false);
    ps.SetDuration(1.0f);
    ps.Play();
    SimulateFor(ps, 1.0f);
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsPlaying()) << "still playing while particles live";
    // The last particle is born by 1.0 s and lives 1 s, so 2.1 s in total is past its end with a
    // step to spare.
    SimulateFor(ps, 1.1f);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
}

TEST(ParticleSystem, PlayOnAwakeRunsWithTheWorldsFrames) {
    World world;
    // AddSystem would stop the system, so the component is added directly here, and nothing but
    // World::Frame moves it.
    auto& ps = world.CreateObject("sparks").AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps.IsPlaying()) << "plays when enabled";
    for (int i = 0; i < 60; ++i) world.Frame();
    EXPECT_NEAR(ps.ParticleCount(), 10, 1);  // the default 10 per second
}

TEST(ParticleSystem, ParticlesCanBeReadBackAndRewritten) {
    World world;
    ParticleSystem& ps = AddSystem(world);
    ps.GetTransform().SetPosition({0, 0, 5});
    ps.SetSimulationSpace(SimulationSpace::World);
    EmitParams params;
    params.Velocity = Vec3(0);
    params.StartSize = 0.4f;
    ps.Emit(params, 2);

    Particle buffer[4];
    ASSERT_EQ(ps.GetParticles(buffer), 2u);
    EXPECT_EQ(buffer[0].Position, Vec3(0, 0, 5)) << "world space starts at the emitter";
    EXPECT_EQ(buffer[0].StartSize, 0.4f);
    buffer[0].Position = {1, 2, 3};
    buffer[1].RemainingLifetime = 0.0f;  // ends it
    // The buffer has room for four but only two entries were filled, so just those two are handed
    // back. The one with no lifetime left is dropped on the way in, which leaves the moved one at
    // index 0.
    ps.SetParticles(std::span<const Particle>(buffer, 2));
    ASSERT_EQ(ps.ParticleCount(), 1);
    EXPECT_EQ(ps.WorldPosition(ps.Particles()[0]), Vec3(1, 2, 3));
}

}  // namespace
