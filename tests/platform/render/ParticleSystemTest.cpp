/*
 * Steps a particle system by hand and compares counts, velocities, colours and sizes with values
 * worked out beforehand. Still() supplies settings in which nothing is emitted or moves, and each
 * test switches on just the behaviour it measures. Play() starts the timed emission, Emit() adds
 * particles directly, and Simulate() moves time on. The last test draws particles with a painter
 * and reads the pixels.
 */
#include "platform/render/ParticleSystem.h"
#include "tests/platform/render/OffscreenFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace pr::test {
namespace {

// Steps of 1/8 s add up exactly, so ages meet lifetimes without rounding.
constexpr float kStep = 0.125f;

// The lifetime of 10 s is longer than any run that keeps it, so a falling count cannot come from
// ageing unless a test shortens the lifetime.
ParticleEmitterSettings Still() {
    ParticleEmitterSettings s;
    s.rateOverTime = 0;
    s.speed = 0;
    s.gravity = Vector3::Zero();
    s.lifetime = 10;
    return s;
}

TEST(ParticleSystem, RateEmitsPerSecondAndOldParticlesDie) {
    ParticleEmitterSettings s = Still();
    // Eight per second is one particle for each step of 1/8 s, and a life of 0.5 s is four steps.
    // The count therefore climbs to 4 and holds there, one dying for each one born. Emission ends
    // after the eighth step, at one second, and the last four die off one by one.
    s.rateOverTime = 8;
    s.lifetime = 0.5f;
    ParticleSystem system(s);
    system.Play();
    const std::vector<size_t> expected{1, 2, 3, 4, 4, 4, 4, 4, 3, 2, 1, 0, 0};
    for (size_t step = 0; step < expected.size(); ++step) {
        system.Simulate(kStep);
        EXPECT_EQ(system.ParticleCount(), expected[step]) << "after step " << step + 1;
    }
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_FALSE(system.IsAlive());
}

struct BurstCase {
    const char* name;
    bool looping;
    float simulated;
    size_t expected;
};

class ParticleBursts : public ::testing::TestWithParam<BurstCase> {};

TEST_P(ParticleBursts, FireOncePerCycleAtTheirTime) {
    ParticleEmitterSettings s = Still();
    s.looping = GetParam().looping;
    // One cycle played once gives 20 + 5 + 2 = 27. Looping to 1.125 gives 20 + 5 and then the next
    // 20, which is 45; looping to 2.625 gives three times 25, which is 75.
    s.bursts = {{0, 20}, {0.5f, 5}, {1.0f, 2}};
    ParticleSystem system(s);
    system.Play();
    // Both the step and the simulated times are multiples of 1/8, so `t` meets the limit exactly
    // and no extra step slips in.
    for (float t = 0; t < GetParam().simulated; t += kStep)
        system.Simulate(kStep);
    EXPECT_EQ(system.ParticleCount(), GetParam().expected);
}

// A looping cycle's end is the next cycle's start, so the burst at 1.0 of a loop never fires.
INSTANTIATE_TEST_SUITE_P(Cycles, ParticleBursts,
                         ::testing::Values(BurstCase{"FirstStep", false, 0.125f, 20},
                                           BurstCase{"HalfWay", false, 0.625f, 25},
                                           BurstCase{"EndOfTheOnlyCycle", false, 1.0f, 27},
                                           BurstCase{"LongAfterTheOnlyCycle", false, 3.0f, 27},
                                           BurstCase{"SecondLoopStarted", true, 1.125f, 45},
                                           BurstCase{"ThirdLoopHalfWay", true, 2.625f, 75}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParticleSystem, NeverHoldsMoreThanItsMaximum) {
    ParticleEmitterSettings s = Still();
    s.maxParticles = 30;
    s.rateOverTime = 1000;
    ParticleSystem system(s);
    // These 25 leave room for 5. The step that follows asks for 1000 * 0.125 = 125 more, so both
    // ways of emitting have to respect the same limit.
    system.Emit(25);
    system.Play();
    system.Simulate(kStep);
    EXPECT_EQ(system.ParticleCount(), 30u);
}

TEST(ParticleSystem, ParticlesFallAndChangeColourAndSizeOverTheirLife) {
    ParticleEmitterSettings s = Still();
    s.gravity = {0, -8, 0};
    s.lifetime = 1;
    s.size = 0.2f;
    s.endSize = 0;
    s.colorOverLifetime = ColorGradient::Between(Color::White(), Color::White().WithAlpha(0));
    ParticleSystem system(s);
    system.SetPosition({1, 2, 3});
    system.Emit(1);
    // Four steps make 0.5 s, half of the life. Speed is then -8 * 0.5 = -4, alpha is halfway from
    // 1 to 0, and size halfway from 0.2 to 0. The exact fall would be 1 unit; the check asks only
    // for more than 0.5, because the distance depends on how a step integrates.
    for (int i = 0; i < 4; ++i)
        system.Simulate(kStep);
    const Particle& p = system.Particles()[0];
    EXPECT_FLOAT_EQ(p.velocity.y, -4);
    EXPECT_LT(p.position.y, 2 - 0.5f);
    EXPECT_FLOAT_EQ(p.position.x, 1);
    EXPECT_FLOAT_EQ(system.ColorOf(p).a, 0.5f);
    EXPECT_FLOAT_EQ(system.SizeOf(p), 0.1f);
}

TEST(ParticleSystem, StopEndsEmissionAndCanClear) {
    ParticleEmitterSettings s = Still();
    s.rateOverTime = 8;
    s.looping = true;
    ParticleSystem system(s);
    system.Play();
    system.Simulate(0.5f);
    system.Stop();
    // The first half second emitted 8 * 0.5 = 4. A looping system would add 4 more here if Stop()
    // did not end emission, while the existing ones live on until they are cleared.
    system.Simulate(0.5f);
    EXPECT_EQ(system.ParticleCount(), 4u);
    EXPECT_TRUE(system.IsAlive());
    system.Stop(true);
    EXPECT_FALSE(system.IsAlive());
}

// Spread, speed and spawn place are all given a range, so the seed has something to decide and two
// seeds can be told apart.
std::vector<Vector3> Positions(uint32_t seed) {
    ParticleEmitterSettings s;
    s.seed = seed;
    s.spreadAngle = 60;
    s.speed = {1, 3};
    s.spawnExtents = {0.5f, 0, 0.5f};
    ParticleSystem system(s);
    system.Emit(10);
    system.Simulate(0.1f);
    std::vector<Vector3> positions;
    for (const Particle& p : system.Particles())
        positions.push_back(p.position);
    return positions;
}

TEST(ParticleSystem, SameSeedGivesTheSameParticles) {
    EXPECT_EQ(Positions(7), Positions(7));
    EXPECT_NE(Positions(7), Positions(8));
}

TEST(ParticleSystem, SpreadKeepsDirectionsInsideTheCone) {
    ParticleEmitterSettings s = Still();
    s.speed = 1;
    s.direction = {0, 0, 1};
    s.spreadAngle = 30;
    ParticleSystem system(s);
    // Not simulated, so the velocities are as emitted. At speed 1 the dot product with the axis is
    // the cosine of the angle between them, which must be at least cos 30°, about 0.866.
    system.Emit(200);
    for (const Particle& p : system.Particles())
        EXPECT_GE(Vector3::Dot(p.velocity, {0, 0, 1}), std::cos(30 * Mathf::Deg2Rad) - 1e-5f);
}

using ParticleDrawing = OffscreenTest;

TEST_F(ParticleDrawing, ConfettiOnTheScreenShowsItsColours) {
    const Color red = Color::FromBytes(230, 50, 50);
    ParticleEmitterSettings s = Still();
    // Here positions and sizes are in screen pixels. A square of 12 covers its centre at any
    // rotation and reaches at most about 8.5 from it, so the point 20 pixels higher must stay
    // background.
    s.size = 12;
    s.shape = ParticleShape::Square;
    s.rotation = {0, 90};
    s.startColors = {red};
    ParticleSystem confetti(s);
    confetti.SetPosition({100, 150, 0});
    confetti.Emit(3);
    confetti.Draw(*painter);
    EXPECT_TRUE(ColorNear(At({100, 150}), red));
    EXPECT_TRUE(ColorNear(At({100, 170}), kBackground));
}

} // namespace
} // namespace pr::test
