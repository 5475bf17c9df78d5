#include "tests/platform/ropes/RopeScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace pr {
namespace {

using test::RopeScene;

constexpr float kGravity = 9.81f;

/// A rope solver in open space (no floor) with ropes hung from tie points that nothing touches.
struct HangingScene : RopeScene {
    HangingScene() { solver.SetFloor(false); }

    /// A fixed point a rope can be tied to: a small trigger sphere, so no contact is involved.
    int TiePoint(const Vector3& at) {
        ColliderHandle c =
            world.CreateCollider(ShapeGeometry::Sphere({}, 0.01f), {}, {at, Quaternion::Identity()});
        world.GetCollider(c)->SetTrigger(true);
        return solver.AddCollider(c);
    }

    /// A rope of `particles` laid along `path` (whose length is the rest length).
    RopeHandle Rope(std::vector<Vector3> path, int particles, float compliance = 1e-6f,
                    float damping = 0.02f) {
        float length = 0;
        for (std::size_t i = 1; i < path.size(); ++i)
            length += Vector3::Distance(path[i - 1], path[i]);
        RopeDesc desc;
        desc.path = std::move(path);
        desc.spacing = length / static_cast<float>(particles - 1);
        desc.radius = 0.05f;
        desc.stretchCompliance = compliance;
        desc.damping = damping;
        return solver.CreateRope(desc);
    }
};

class HangingRope : public ::testing::TestWithParam<int> {};

// A rope hanging from one end keeps its length at rest: the weight of every particle below an
// element is carried without the scheme letting it creep.
TEST_P(HangingRope, StretchAtRestStaysWithinHalfAPercent) {
    const int particles = GetParam();
    HangingScene scene;
    const float length = 0.05f * static_cast<float>(particles - 1);
    const Vector3 top{0, length + 1, 0};
    RopeHandle rope = scene.Rope({top, top - Vector3{0, length, 0}}, particles);
    ASSERT_EQ(static_cast<int>(scene.solver.RopeParticles(rope).size()), particles);
    scene.solver.Attach(rope, 0, scene.TiePoint(top), AttachmentType::Static);
    scene.Step(150);
    const float rest = scene.solver.RopeRestLength(rope);
    EXPECT_NEAR(scene.solver.RopeLength(rope) / rest, 1.0f, 0.005f);
    EXPECT_NEAR(scene.ParticlePosition(rope, -1).y, top.y - rest, 0.005f * rest);
}

INSTANTIATE_TEST_SUITE_P(Particles, HangingRope, ::testing::Values(16, 64, 256));

struct StretchyCase {
    int particles;
    float compliance;
};

class StretchyHangingRope : public ::testing::TestWithParam<StretchyCase> {};

// Compliance stays a material property: element k from the bottom carries the weight of k
// particles, so a rope of m elements stretches by compliance * m g * m (m + 1) / 2 at rest.
TEST_P(StretchyHangingRope, StretchesAsItsComplianceSays) {
    const StretchyCase c = GetParam();
    HangingScene scene;
    const float length = 0.05f * static_cast<float>(c.particles - 1);
    const Vector3 top{0, length + 1, 0};
    RopeHandle rope = scene.Rope({top, top - Vector3{0, length, 0}}, c.particles, c.compliance, 2.0f);
    scene.solver.Attach(rope, 0, scene.TiePoint(top), AttachmentType::Static);
    scene.Step(400);
    const float m = static_cast<float>(c.particles - 1);
    const float expected = c.compliance * 0.1f * kGravity * m * (m + 1) / 2;
    const float stretch = scene.solver.RopeLength(rope) - scene.solver.RopeRestLength(rope);
    EXPECT_NEAR(stretch, expected, 0.02f * expected);
}

INSTANTIATE_TEST_SUITE_P(Compliances, StretchyHangingRope,
                         ::testing::Values(StretchyCase{16, 1e-3f}, StretchyCase{64, 1e-4f}));

/// The catenary parameter a of a chain of length L hung between two points a span d apart at
/// the same height: L = 2 a sinh(d / 2a), found by bisection (the right side falls as a grows).
double CatenaryParameter(double length, double span) {
    double lo = 1e-4 * span, hi = 1e4 * span;
    for (int i = 0; i < 200; ++i) {
        double mid = 0.5 * (lo + hi);
        if (2 * mid * std::sinh(span / (2 * mid)) > length)
            lo = mid;
        else
            hi = mid;
    }
    return 0.5 * (lo + hi);
}

struct CatenaryCase {
    float slack; ///< rope length over span
    int particles;
};

class Catenary : public ::testing::TestWithParam<CatenaryCase> {};

TEST_P(Catenary, SagMatchesTheCosh) {
    const CatenaryCase c = GetParam();
    HangingScene scene;
    const float span = 2, length = c.slack * span, height = 4;
    const Vector3 left{-span / 2, height, 0}, right{span / 2, height, 0};
    // Laid as a V of the rope's length, it falls into its curve.
    const float drop = std::sqrt(length * length / 4 - span * span / 4);
    RopeHandle rope = scene.Rope({left, {0, height - drop, 0}, right}, c.particles, 0.0f, 3.0f);
    scene.solver.Attach(rope, 0, scene.TiePoint(left), AttachmentType::Static);
    scene.solver.Attach(rope, -1, scene.TiePoint(right), AttachmentType::Static);
    scene.Step(600);
    // The rope's height under the middle of the span, between the two particles around it.
    float lowest = height;
    auto particles = scene.solver.RopeParticles(rope);
    for (std::size_t i = 1; i < particles.size(); ++i) {
        Vector3 a = scene.solver.Position(particles[i - 1]).XYZ(),
                b = scene.solver.Position(particles[i]).XYZ();
        if ((a.x <= 0) != (b.x <= 0)) lowest = std::min(lowest, a.y + (b.y - a.y) * (0 - a.x) / (b.x - a.x));
    }
    const double a = CatenaryParameter(length, span);
    const double sag = a * (std::cosh(span / (2 * a)) - 1);
    EXPECT_NEAR(height - lowest, sag, 0.02 * sag) << "catenary parameter " << a;
}

INSTANTIATE_TEST_SUITE_P(Slacks, Catenary,
                         ::testing::Values(CatenaryCase{1.05f, 16}, CatenaryCase{1.2f, 16},
                                           CatenaryCase{1.5f, 16}, CatenaryCase{1.05f, 64},
                                           CatenaryCase{1.2f, 64}, CatenaryCase{1.5f, 64}));

/// Complete elliptic integral of the first kind K(k) by the arithmetic-geometric mean.
double EllipticK(double k) {
    double a = 1, b = std::sqrt(1 - k * k);
    for (int i = 0; i < 30; ++i) {
        double an = 0.5 * (a + b);
        b = std::sqrt(a * b);
        a = an;
    }
    return std::numbers::pi / (2 * a);
}

class Pendulum : public ::testing::TestWithParam<float> {};

// One element swinging from a tie point: its period at amplitude A is 4 sqrt(L / g) K(sin(A / 2)).
// The scheme loses a little energy every substep, so each swing is held against the period for
// the amplitude it has: the mean of its two turning angles.
TEST_P(Pendulum, PeriodMatchesTheEllipticIntegral) {
    const float amplitude = GetParam() * std::numbers::pi_v<float> / 180;
    const float length = 1;
    HangingScene scene;
    const Vector3 pivot{0, 3, 0};
    RopeHandle rope = scene.Rope(
        {pivot, pivot + Vector3{std::sin(amplitude), -std::cos(amplitude), 0} * length}, 2, 0.0f, 0.0f);
    scene.solver.Attach(rope, 0, scene.TiePoint(pivot), AttachmentType::Static);
    auto angle = [&] {
        Vector3 d = scene.ParticlePosition(rope, 1) - pivot;
        return std::atan2(d.x, -d.y);
    };
    // Times the bob crosses the vertical moving the way it first does, and the turning angles.
    std::vector<double> crossings;
    std::vector<float> lowest, highest; // per full swing after a crossing
    float before = angle();
    for (int step = 0; step < 400 && crossings.size() < 3; ++step) {
        scene.Step();
        float now = angle();
        if (before > 0 && now <= 0) {
            crossings.push_back((step + before / (before - now)) * kRopeFixedStep);
            lowest.push_back(0), highest.push_back(0);
        }
        if (!crossings.empty())
            lowest.back() = std::min(lowest.back(), now), highest.back() = std::max(highest.back(), now);
        before = now;
    }
    ASSERT_EQ(crossings.size(), 3u);
    for (std::size_t k = 0; k + 1 < crossings.size(); ++k) {
        const double swing = 0.5 * (highest[k] - lowest[k]);
        const double exact = 4 * std::sqrt(length / kGravity) * EllipticK(std::sin(swing / 2));
        EXPECT_NEAR(crossings[k + 1] - crossings[k], exact, 0.01 * exact)
            << "swing " << k << " of amplitude " << swing;
    }
    EXPECT_NEAR(scene.solver.RopeLength(rope), length, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Amplitudes, Pendulum, ::testing::Values(10.0f, 45.0f, 90.0f));

} // namespace
} // namespace pr
