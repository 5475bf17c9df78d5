#include "gameplay/view/RopePath.h"
#include "tests/gameplay/view/CurveChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace view_tests {
namespace {

using pr::Vector3;

constexpr float kRadius = 0.05f;
constexpr float kSpacing = 0.05f;
constexpr float kPi = std::numbers::pi_v<float>;

std::vector<Vector3> Circle(int count, float radius, float arc = 2 * kPi, Vector3 centre = {}) {
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) {
        float a = arc * static_cast<float>(i) / static_cast<float>(count - 1);
        points.push_back(centre + Vector3(radius * std::cos(a), kRadius, radius * std::sin(a)));
    }
    return points;
}

std::vector<Vector3> Line(Vector3 from, Vector3 step, int count) {
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i)
        points.push_back(from + step * static_cast<float>(i));
    return points;
}

TEST(RopePath, CurvePassesThroughEveryParticleAndHugsACircleCloserThanItsChords) {
    constexpr float kCircleRadius = 0.5f;
    std::vector<Vector3> particles = Circle(17, kCircleRadius, kPi);
    RopePath path;
    std::vector<Vector3> curve = path.Build(particles, kRadius);
    ASSERT_EQ(curve.size(), (particles.size() - 1) * RopePath::SamplesPerSpan + 1);
    // Through the particles (as near as a thousandth of the circle's radius), beside the ends too.
    for (size_t i = 0; i < particles.size(); ++i)
        EXPECT_LT(Vector3::Distance(curve[i * RopePath::SamplesPerSpan], particles[i]), 1e-3f * kCircleRadius)
            << i;
    // Straight chords between the particles come as far as R (1 - cos(step / 2)) inside the circle.
    float step = kPi / 16;
    float chordGap = kCircleRadius * (1 - std::cos(step / 2));
    // The end spans continue straight out of the rope; the ones between follow the circle.
    float worst = 0;
    for (size_t i = RopePath::SamplesPerSpan; i + RopePath::SamplesPerSpan < curve.size(); ++i)
        worst = std::max(worst, std::fabs(std::hypot(curve[i].x, curve[i].z) - kCircleRadius));
    EXPECT_LT(worst, chordGap / 8) << "chord gap " << chordGap;
    // The particles turn by `step` each; the drawn curve by about a quarter of that a segment.
    EXPECT_LT(SharpestTurn(curve), step * 180 / kPi / 2);
}

TEST(RopePath, ZigzagFromParticleToParticleIsEvenedOut) {
    std::vector<Vector3> particles = Line({0, kRadius, 0}, {kSpacing, 0, 0}, 21);
    constexpr float kZig = 0.2f * kRadius;
    for (size_t i = 1; i + 1 < particles.size(); ++i)
        particles[i].z = i % 2 ? kZig : -kZig;
    RopePath path;
    std::vector<Vector3> curve = path.Build(particles, kRadius);
    // Three particles in from each end the filter has its full reach.
    for (size_t i = 3 * RopePath::SamplesPerSpan; i + 3 * RopePath::SamplesPerSpan < curve.size(); ++i)
        EXPECT_LT(std::fabs(curve[i].z), 0.1f * kZig) << i;
}

struct FoldCase {
    const char* name;
    std::function<std::vector<Vector3>()> particles;
    /// Whether the drawn curve may cross itself (a rope's own wide loop).
    bool keepsLoop;
};

class RopePathFolds : public ::testing::TestWithParam<FoldCase> {};

TEST_P(RopePathFolds, CoilsAndFoldsOfAReeledRopeAreTakenOutButWideLoopsStay) {
    std::vector<Vector3> particles = GetParam().particles();
    RopePath path;
    std::vector<Vector3> curve = path.Build(particles, kRadius);
    EXPECT_EQ(CrossesItself(curve), GetParam().keepsLoop);
    if (!GetParam().keepsLoop) {
        EXPECT_LT(SharpestTurn(curve), 90);
    }
    EXPECT_EQ(curve.front(), particles.front());
    EXPECT_EQ(curve.back(), particles.back());
}

std::vector<Vector3> WithLoop(float loopRadius) {
    std::vector<Vector3> points = Line({-0.5f, kRadius, 0}, {kSpacing, 0, 0}, 10);
    // Round a full turn that starts and ends on the line, then on along it.
    int count = std::max(8, static_cast<int>(2 * kPi * loopRadius / kSpacing));
    Vector3 centre = points.back() + Vector3(0, 0, loopRadius);
    for (int i = 1; i < count; ++i) {
        float a = -kPi / 2 + 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
        points.push_back(centre + Vector3(loopRadius * std::cos(a) + 0.3f * kSpacing * i / count, 0,
                                          loopRadius * std::sin(a)));
    }
    std::vector<Vector3> rest = Line(points.back() + Vector3(kSpacing, 0, -0.01f), {kSpacing, 0, 0}, 10);
    points.insert(points.end(), rest.begin(), rest.end());
    return points;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RopePathFolds,
    ::testing::Values(FoldCase{"SmallCoil", [] { return WithLoop(1.5f * kRadius); }, false},
                      FoldCase{"Hairpin",
                               [] {
                                   // Out along x, one particle doubled back, on again: the zigzag of a rope
                                   // pulled in.
                                   std::vector<Vector3> p = Line({0, kRadius, 0}, {kSpacing, 0, 0}, 6);
                                   p.push_back(p.back() + Vector3(-0.8f * kSpacing, 0, 0.2f * kSpacing));
                                   std::vector<Vector3> rest =
                                       Line(p.back() + Vector3(kSpacing, 0, 0.05f * kSpacing),
                                            {kSpacing, 0, 0}, 6);
                                   p.insert(p.end(), rest.begin(), rest.end());
                                   return p;
                               },
                               false},
                      FoldCase{"ParticlesOnePlace",
                               [] {
                                   std::vector<Vector3> p = Line({0, kRadius, 0}, {kSpacing, 0, 0}, 5);
                                   p.insert(p.begin() + 3, 4, p[2]);
                                   return p;
                               },
                               false},
                      FoldCase{"WideLoop", [] { return WithLoop(8 * kRadius); }, true}),
    [](const ::testing::TestParamInfo<FoldCase>& info) { return std::string(info.param.name); });

TEST(RopePath, UnevenParticlesGiveNoCuspOrLoop) {
    // Close particles beside far ones: a uniform Catmull-Rom spline overshoots into a loop here.
    std::vector<Vector3> particles = {
        {0, kRadius, 0}, {1, kRadius, 0}, {1.01f, kRadius, 0.01f}, {1.02f, kRadius, 1}, {0, kRadius, 1.02f}};
    std::vector<Vector3> curve;
    RopePath::CatmullRom(particles, RopePath::SamplesPerSpan, curve);
    EXPECT_FALSE(CrossesItself(curve));
    for (const Vector3& p : curve) {
        EXPECT_GT(p.x, -0.1f);
        EXPECT_LT(p.x, 1.12f);
        EXPECT_GT(p.z, -0.1f);
    }
}

TEST(RopePath, StepInHeightBecomesASmoothRiseThatKeepsTheRaisedStretchOnTop) {
    // As a stored shape lays a rope over another: one radius up over nine particles.
    std::vector<Vector3> particles = Line({0, kRadius, 0}, {kSpacing, 0, 0}, 21);
    for (size_t i = 1; i < 10; ++i)
        particles[i].y = 3 * kRadius;
    std::vector<Vector3> smoothed = particles;
    std::vector<float> scratch;
    float reach = RopePath::RiseReachInRadii * kRadius;
    RopePath::SmoothHeights(smoothed, reach, scratch);
    // A smoothstep over `reach` rises at most 1.5 times its mean slope.
    float maxStep = 1.5f * 2 * kRadius / reach * kSpacing;
    for (size_t i = 0; i < smoothed.size(); ++i) {
        EXPECT_GE(smoothed[i].y, particles[i].y) << i;
        if (i > 0) {
            EXPECT_LE(std::fabs(smoothed[i].y - smoothed[i - 1].y), maxStep * 1.01f) << i;
        }
        EXPECT_EQ(smoothed[i].x, particles[i].x);
    }
    for (size_t i = 1; i < 10; ++i)
        EXPECT_FLOAT_EQ(smoothed[i].y, 3 * kRadius) << i;
    // Far from the raised stretch the rope lies where it was.
    EXPECT_FLOAT_EQ(smoothed[20].y, kRadius);
    float before = std::fabs(particles[10].y - particles[9].y);
    EXPECT_GT(before, 2 * maxStep) << "the fixture has no step to smooth";
}

/// A rope along x that climbs over another across particles 11 to 13, pushed sideways by
/// `push` radii as it climbs (forwards before the top, backwards after), as the solver leaves it.
std::vector<Vector3> ClimbWithJog(float rise, float push) {
    std::vector<Vector3> particles = Line({0, kRadius, 0}, {kSpacing, 0, 0}, 25);
    for (size_t i = 11; i <= 13; ++i)
        particles[i].y += rise;
    const float shifts[] = {0.6f, 1, 0, -1, -0.6f};
    for (size_t k = 0; k < 5; ++k)
        particles[10 + k].z = shifts[k] * push * kRadius;
    return particles;
}

/// How far the curve strays from the line z = 0, and its sharpest turn between two spans (degrees).
std::pair<float, float> StrayAndSharpestTurn(const std::vector<Vector3>& curve) {
    float stray = 0, turn = 0;
    for (size_t i = 0; i < curve.size(); ++i) {
        stray = std::max(stray, std::fabs(curve[i].z));
        if (i == 0 || i + 1 >= curve.size()) continue;
        const float a = std::atan2(curve[i].z - curve[i - 1].z, curve[i].x - curve[i - 1].x);
        const float b = std::atan2(curve[i + 1].z - curve[i].z, curve[i + 1].x - curve[i].x);
        turn = std::max(turn, std::fabs(b - a) * 180 / kPi);
    }
    return {stray, turn};
}

TEST(RopePath, AClimbOverAnotherRopeLeavesNoSidewaysJogWhileTheSameJogOnTheBoardStays) {
    RopePath path;
    const auto [overStray, overTurn] =
        StrayAndSharpestTurn(path.Build(ClimbWithJog(2 * kRadius, 1.5f), kRadius));
    RopePath flat;
    const auto [flatStray, flatTurn] = StrayAndSharpestTurn(flat.Build(ClimbWithJog(0, 1.5f), kRadius));
    // Without the easing the climb keeps about 1.1 radii of the jog and turns by 24 degrees.
    EXPECT_LT(overStray, 0.5f * kRadius);
    EXPECT_LT(overTurn, 8);
    EXPECT_GT(flatStray, kRadius) << "on the board the rope lies where the solver has it";
    EXPECT_GT(flatTurn, 16);

    std::vector<Vector3> raised = ClimbWithJog(2 * kRadius, 1.5f);
    const std::vector<Vector3> before = raised;
    std::vector<Vector3> scratch;
    RopePath::EaseCrossings(raised, kRadius, RopePath::CrossingPasses, scratch);
    EXPECT_EQ(raised.front(), before.front());
    EXPECT_EQ(raised.back(), before.back());
    for (size_t i = 0; i < raised.size(); ++i)
        EXPECT_EQ(raised[i].y, before[i].y) << "heights are left to SmoothHeights, " << i;
}

} // namespace
} // namespace view_tests
