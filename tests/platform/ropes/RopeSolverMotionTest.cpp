#include "tests/platform/ropes/RopeScene.h"

#include <gtest/gtest.h>

#include "platform/physics/ShapePenetration.h"

#include <algorithm>
#include <cmath>

namespace pr {
namespace {

using test::RopeScene;

/// The board's steering moves a held pin at most this far in one fixed step.
constexpr float kBoardPinMaxSpeedPerStep = 4.0f;
constexpr float kR = RopeScene::kRadius;

/// Closest distance between segments [p0, p1] and [q0, q1].
float SegmentDistance(const Vector3& p0, const Vector3& p1, const Vector3& q0, const Vector3& q1) {
    Vector3 a, b;
    ClosestPointsOfSegments(p0, p1, q0, q1, a, b);
    return Vector3::Distance(a, b);
}

/// The smallest distance between the capsule cores of two ropes.
float RopeGap(const RopeScene& scene, RopeHandle a, RopeHandle b) {
    float gap = INFINITY;
    for (const StructuralElement& e : scene.solver.RopeElements(a))
        for (const StructuralElement& f : scene.solver.RopeElements(b))
            gap = std::min(gap, SegmentDistance(scene.solver.Position(e.particle1).XYZ(),
                                                scene.solver.Position(e.particle2).XYZ(),
                                                scene.solver.Position(f.particle1).XYZ(),
                                                scene.solver.Position(f.particle2).XYZ()));
    return gap;
}

class RopeSolverPinDrag : public ::testing::TestWithParam<float> {};

// A pin with a rope tied to it is dragged through a slack rope whose ends are tied to two
// other pins, at a share of the fastest speed the board's steering moves a pin. The slack rope is
// swept ahead of the pin: no particle ends a step inside the pin or behind it, and the two ropes
// never overlap by more than a tenth of their thickness.
TEST_P(RopeSolverPinDrag, PinSweepsTheOtherRopeInsteadOfPassingThroughIt) {
    const float speed = GetParam() * kBoardPinMaxSpeedPerStep;
    RopeScene scene;
    auto left = scene.AddPin({-1.5f, 0, 2.5f}), right = scene.AddPin({1.5f, 0, 2.5f});
    RopeHandle crossed = scene.AddRope({{-1.5f, kR, 2.5f}, {-1.5f, kR, 0}, {1.5f, kR, 0}, {1.5f, kR, 2.5f}});
    scene.solver.Attach(crossed, 0, left.solverCollider, AttachmentType::Static);
    scene.solver.Attach(crossed, -1, right.solverCollider, AttachmentType::Static);
    auto pin = scene.AddPin({0, 0, -1});
    RopeHandle dragged = scene.AddRope({{0, kR, -1}, {0, kR, -2}});
    scene.solver.Attach(dragged, 0, pin.solverCollider, AttachmentType::Static);
    scene.Step(20);

    const ShapeGeometry shape = scene.world.GetCollider(pin.collider)->Shape();
    float z = -1;
    for (int step = 0; step < 30; ++step) {
        bool moving = z < 2;
        z = std::min(2.0f, z + speed);
        scene.world.Body(pin.body)->MovePosition({0, 0, z});
        scene.Step();
        Vector3 centre{0, 0, z};
        for (int p : scene.solver.RopeParticles(crossed)) {
            Vector3 x = scene.solver.Position(p).XYZ();
            Vector3 normal;
            const float gap = shape.SignedDistance(x - centre, normal) - kR;
            ASSERT_GT(gap, -0.1f * 2 * kR) << "inside the pin at step " << step;
            bool behind = std::fabs(x.x) < 0.5f * RopeScene::kPinRadius && x.z < z;
            ASSERT_FALSE(moving && behind) << "behind the pin at step " << step;
        }
        ASSERT_GT(RopeGap(scene, crossed, dragged), 2 * kR * 0.9f) << "ropes overlap at step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(SharesOfTheFastestPin, RopeSolverPinDrag,
                         ::testing::Values(0.125f, 0.25f, 2.0f, 5.0f));

struct FallCase {
    const char* name;
    bool floor;
    float floorHeight;
    Vector3 gravity;
    float startHeight;
    float expectedHeight; ///< NAN: falls without end
};

class RopeSolverFall : public ::testing::TestWithParam<FallCase> {};

TEST_P(RopeSolverFall, GravityPullsRopesOntoTheFloor) {
    const FallCase& c = GetParam();
    RopeScene scene;
    scene.solver.SetFloor(c.floor, c.floorHeight);
    scene.solver.SetGravity(c.gravity);
    RopeHandle rope = scene.AddRope({{-0.5f, c.startHeight, 0}, {0.5f, c.startHeight, 0}});
    scene.Step(100);
    for (int p : scene.solver.RopeParticles(rope)) {
        float y = scene.solver.Position(p).y;
        if (std::isnan(c.expectedHeight))
            EXPECT_LT(y, c.startHeight - 10);
        else
            EXPECT_NEAR(y, c.expectedHeight, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RopeSolverFall,
                         ::testing::Values(FallCase{"rests_on_floor", true, 0, {0, -9.81f, 0}, 1, kR},
                                           FallCase{"raised_floor", true, 0.5f, {0, -9.81f, 0}, 1, 0.5f + kR},
                                           FallCase{"no_floor", false, 0, {0, -9.81f, 0}, 1, NAN},
                                           FallCase{"no_gravity", true, 0, {0, 0, 0}, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RopeSolverStretch, DraggedPinStretchesTheRopeMeasurablyAndItRecovers) {
    RopeScene scene;
    auto a = scene.AddPin({0, 0, 0}), b = scene.AddPin({1, 0, 0});
    RopeHandle rope = scene.AddRope({{0, kR, 0}, {1, kR, 0}});
    scene.solver.Attach(rope, 0, a.solverCollider, AttachmentType::Static);
    scene.solver.Attach(rope, -1, b.solverCollider, AttachmentType::Static);
    const float rest = scene.solver.RopeRestLength(rope);
    scene.Step(10);
    EXPECT_NEAR(scene.solver.RopeLength(rope) / rest, 1.0f, 0.02f);
    for (int i = 1; i <= 10; ++i) {
        scene.world.Body(b.body)->MovePosition({1 + 0.06f * i, 0, 0});
        scene.Step();
    }
    scene.Step(20);
    EXPECT_GT(scene.solver.RopeLength(rope) / rest, 1.5f);
    for (int p : scene.solver.RopeParticles(rope)) {
        ASSERT_TRUE(std::isfinite(scene.solver.Position(p).x));
        EXPECT_LT(scene.solver.Velocity(p).XYZ().Magnitude(), 0.5f) << "a held stretch comes to rest";
    }
    for (int i = 1; i <= 10; ++i) {
        scene.world.Body(b.body)->MovePosition({1.6f - 0.06f * i, 0, 0});
        scene.Step();
    }
    scene.Step(50);
    EXPECT_LT(scene.solver.RopeLength(rope) / rest, 1.05f);
}

} // namespace
} // namespace pr

namespace pr {
namespace {

// A pin pushed into the middle of a rope tied straight at its length stretches it around the pin.
// The rope rests there stretched instead of shaking, and once the pin is gone it is back at its
// length within a few steps.
TEST(RopeSolverStretch, RopeWedgedAroundAPinRestsStretchedAndLetsGoWhenThePinGoes) {
    RopeScene scene;
    auto a = scene.AddPin({0, 0, 0}), b = scene.AddPin({1, 0, 0});
    RopeHandle rope = scene.AddRope({{0, kR, 0}, {1, kR, 0}});
    scene.solver.Attach(rope, 0, a.solverCollider, AttachmentType::Static);
    scene.solver.Attach(rope, -1, b.solverCollider, AttachmentType::Static);
    auto wedge = scene.AddPin({0.5f, 0, -0.5f});
    const float rest = scene.solver.RopeRestLength(rope);
    scene.Step(10);
    for (int i = 1; i <= 16; ++i) {
        scene.world.Body(wedge.body)->MovePosition({0.5f, 0, -0.5f + 0.05f * i});
        scene.Step();
    }
    scene.Step(50);
    ASSERT_GT(scene.solver.RopeLength(rope) / rest, 1.05f) << "the pin stretches the rope around it";
    for (int p : scene.solver.RopeParticles(rope))
        EXPECT_LT(scene.solver.Velocity(p).XYZ().Magnitude(), 0.05f) << "a wedged rope rests";

    scene.world.GetCollider(wedge.collider)->SetEnabled(false);
    scene.Step(30);
    EXPECT_LT(scene.solver.RopeLength(rope) / rest, 1.02f) << "0.6 s after the pin went";
}

} // namespace
} // namespace pr
