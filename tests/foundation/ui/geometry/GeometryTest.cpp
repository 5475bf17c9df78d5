/*
 * Checks the geometry helpers with inputs whose results can be worked out by hand. Many of the
 * helpers work on the ground plane, taking x and z and treating y as height. Random helpers are
 * checked by their limits and by repeating a seed, not by particular values. The polygon tests
 * also switch the debug flag and capture the log, and the reflection of a real transform needs the
 * engine fixture; the other tests call plain functions.
 */
#include "foundation/ui/geometry/CubicBezierCurvesUtils.h"
#include "foundation/ui/geometry/MathExtensions.h"
#include "foundation/ui/geometry/MathUtils.h"
#include "foundation/ui/geometry/Matrix4X4Extensions.h"
#include "foundation/ui/geometry/PolygonExtensions.h"
#include "foundation/ui/geometry/Vector2Extensions.h"
#include "foundation/ui/geometry/Vector2Utils.h"
#include "foundation/ui/geometry/Vector3Extensions.h"
#include "foundation/ui/geometry/Vector3Utils.h"
#include "platform/log/LogCapture.h"
#include "platform/loop/BuildFlags.h"
#include "platform/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using pr::Vector2;
using pr::Vector3;

// Each check prints the whole vector, so one failing component can be seen with the other two. A
// tolerance of 0 asks for equal values.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual;
}

TEST(Vector3Extensions, AnglesOfDirections) {
    struct Case {
        Vector3 direction;
        float xz, xy;
        int around;
    };
    // The XZ angle is measured from +z towards +x and the XY angle from +x towards +y, both
    // brought into 0 to 360. The last number is the XY angle in whole degrees, left between -180
    // and 180. So (-1, 0, -1) has an XZ angle of -135, given as 225, and (0, -1, 0) gives 270 in
    // one form and -90 in the other.
    const Case cases[] = {
        {{0, 0, 1}, 0, 0, 0},        {{1, 0, 0}, 90, 0, 0},   {{0, -1, 0}, 0, 270, -90},
        {{-1, 0, 0}, 270, 180, 180}, {{1, 1, 0}, 90, 45, 45}, {{-1, 0, -1}, 225, 180, 180},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3Extensions::GetAngleFromVectorXZ(c.direction), c.xz, 1e-3f) << c.direction;
        EXPECT_NEAR(Vector3Extensions::GetAngleFromVectorXY(c.direction), c.xy, 1e-3f) << c.direction;
        EXPECT_EQ(Vector3Extensions::GetAngleFromVector180(c.direction), c.around) << c.direction;
    }
}

TEST(Vector3Extensions, RotationsAndRemaps) {
    // A quarter turn carries x over to z and leaves the height of 5 alone.
    ExpectNear(Vector3Extensions::RotateXZ({1, 5, 0}, 90), {0, 5, 1});
    // The second argument is a direction, not angles: +x lies at 90 degrees from +z, so the result
    // equals a turn by 90 about y.
    ExpectNear(Vector3Extensions::RotateY({0, 0, 1}, {1, 0, 0}),
               Vector3Extensions::Rotate({0, 0, 1}, {0, 90, 0}));
    // The second vector holds a limit for each axis that works both ways: 5 is cut to 1 and -5 to
    // -2, while 0.5 lies within 3 and stays.
    ExpectNear(Vector3Extensions::Clamp({5, -5, 0.5f}, {1, 2, 3}), {1, -2, 0.5f});
    // The point is first projected on the line, so its y plays no part: (3 * 6 + 4 * 0) / 36 =
    // 0.5.
    EXPECT_FLOAT_EQ(Vector3Extensions::InverseLerp({3, 4, 0}, {0, 0, 0}, {6, 0, 0}), 0.5f);
    // 9 lies past the end of 0 to 6 and is held at that end, which maps to (0, 10, 0).
    ExpectNear(Vector3Extensions::Remap({9, 0, 0}, {0, 0, 0}, {6, 0, 0}, {0, 0, 0}, {0, 10, 0}), {0, 10, 0});
    pr::Quaternion half =
        Vector3Extensions::Remap(5, 0, 10, pr::Quaternion::Identity(), pr::Quaternion::Euler(0, 90, 0));
    EXPECT_NEAR(pr::Quaternion::Angle(half, pr::Quaternion::Euler(0, 45, 0)), 0, 0.1f);
    EXPECT_TRUE(Vector3Extensions::IsApproximate({1, 2, 3}, {1.001f, 2, 3}, 0.0011f));
    EXPECT_FALSE(Vector3Extensions::IsApproximate({1, 2, 3}, {1.01f, 2, 3}));
}

TEST(MathExtensions, RemapClampsAndTakesTheLowEndForAnEmptyRange) {
    EXPECT_FLOAT_EQ(MathExtensions::Remap(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(MathExtensions::Remap(15, 0, 10, 100, 200), 200);
    EXPECT_FLOAT_EQ(MathExtensions::Remap(5, 3, 3, 100, 200), 100);
    // On the plane the offset is (3, 4), a distance of 5. The comparison is strict, so a limit of
    // exactly 5 fails below.
    EXPECT_TRUE(Utils::MathUtils::IsPlaneDistCloser({0, 100, 0}, {3, -50, 4}, 5.01f)) << "height is ignored";
    EXPECT_FALSE(Utils::MathUtils::IsPlaneDistCloser({0, 0, 0}, {3, 0, 4}, 5));
}

TEST(Vector2Extensions, CirclesAndLines) {
    // The point lies 4 from the centre and is moved along the same direction to the radius: 1 + 2
    // = 3.
    EXPECT_EQ(Vector2Extensions::FitCircle({5, 0}, {1, 0}, 2), Vector2(3, 0));
    // The centre has no direction to move in, so it is returned unchanged.
    EXPECT_EQ(Vector2Extensions::FitCircle({1, 0}, {1, 0}, 2), Vector2(1, 0))
        << "the centre stays the centre";
    EXPECT_EQ(Vector2Extensions::ClampInsideCircle({1.5f, 0}, {1, 0}, 2), Vector2(1.5f, 0));
    EXPECT_EQ(Vector2Extensions::ClampInsideCircle({1, -9}, {1, 0}, 2), Vector2(1, -2));
    // The foot (3, 0) lies beyond the second point, so the line is not cut off at its ends. Two
    // equal points define no line, and the point itself comes back.
    EXPECT_EQ(Vector2Extensions::ProjectOnLine({3, 7}, {0, 0}, {2, 0}), Vector2(3, 0));
    EXPECT_EQ(Vector2Extensions::ProjectOnLine({3, 7}, {1, 1}, {1, 1}), Vector2(1, 1));
    // Point 1 of 4 on a circle of radius 2 is a quarter turn from the +x axis.
    Vector2 quarter = Utils::Vector2Utils::GetPointOnCircle(1, 4, 2);
    EXPECT_NEAR(quarter.x, 0, 1e-5f);
    EXPECT_NEAR(quarter.y, 2, 1e-5f);
}

TEST(Vector3Utils, PointsProjectionsAndSeededRandomness) {
    // The circle lies flat at the centre's height, starts at +z and goes on towards +x.
    auto circle = Utils::Vector3Utils::GeneratePointsOnCircleEdge({1, 2, 3}, 2, 4);
    ASSERT_EQ(circle.size(), 4u);
    ExpectNear(circle[0], {1, 2, 5});
    ExpectNear(circle[1], {3, 2, 3});
    // Drops the point onto the line through (1, 0, 0) along the given direction. With a direction
    // of zero length the line's starting point is returned.
    ExpectNear(Utils::Vector3Utils::GetIntersectPoint({3, 5, 0}, {1, 0, 0}, {2, 0, 0}), {3, 0, 0});
    ExpectNear(Utils::Vector3Utils::GetIntersectPoint({3, 5, 0}, {1, 0, 0}, {0, 0, 0}), {1, 0, 0});
    ExpectNear(Utils::Vector3Utils::GetVectorFromAngle(90), {0, 1, 0});
    ExpectNear(Utils::Vector3Utils::GetDirectionFromAngleInDegrees(90, {0, 0, 1}, {1, 0, 0}), {1, 0, 0});

    // A fixed seed makes each run test the same 50 draws, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 50; ++i) {
        Vector3 box = Utils::Vector3Utils::GetRandom(-2, 3, random);
        for (float component : {box.x, box.y, box.z}) {
            EXPECT_GE(component, -2);
            EXPECT_LE(component, 3);
        }
        EXPECT_LE(Utils::Vector3Utils::GetRandomInSphere(4, random).Magnitude(), 4.0001f);
        EXPECT_NEAR(Utils::Vector3Utils::GetRandomOnSphere(4, random).Magnitude(), 4, 1e-4f);
        // The radius of 3 is measured on the ground plane only; the height is the 1 passed in.
        Vector3 around = Utils::Vector3Utils::GetPointOnCircleAroundObject({0, 0, 0}, 3, 1, random);
        EXPECT_NEAR(Vector3(around.x, 0, around.z).Magnitude(), 3, 1e-4f);
        EXPECT_EQ(around.y, 1);
    }
    std::mt19937 first(11), second(11);
    // Equal seeds must give the same point with no tolerance, so the helper may take its
    // randomness only from the generator passed to it.
    ExpectNear(Utils::Vector3Utils::GetRandomInSphere(1, first),
               Utils::Vector3Utils::GetRandomInSphere(1, second), 0);
}

class PolygonExtensionsTest : public ::testing::Test {
protected:
    // `debug` is initialised before this body runs and so keeps the earlier setting, which the
    // destructor puts back. The flag is global and would otherwise stay changed for the tests that
    // follow.
    PolygonExtensionsTest() { pr::BuildFlags::SetDebugBuild(true); }
    ~PolygonExtensionsTest() override { pr::BuildFlags::SetDebugBuild(debug); }
    bool debug = pr::BuildFlags::IsDebugBuild();
    pr::LogCapture log;
};

TEST_F(PolygonExtensionsTest, PointsInsideOutsideAndOnTheEdge) {
    const std::vector<Vector3> square{{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}};
    // A concave outline whose vertex (2, 0, 1) dips in from the far side. Point (2, 0, 0.5) lies
    // below the dip and is inside, (2, 0, 3) lies in the gap, and (3.5, 0, 3) lies in the right
    // arm.
    const std::vector<Vector3> notch{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {2, 0, 1}, {0, 0, 4}};
    struct Case {
        const std::vector<Vector3>* polygon;
        Vector3 point;
        bool inside;
    };
    // The first point has a height of 7 and still counts as inside, as only x and z are compared.
    const Case cases[] = {
        {&square, {1, 7, 1}, true},   {&square, {3, 0, 1}, false},  {&square, {-1, 0, 1}, false},
        {&square, {1, 0, 3}, false},  {&notch, {2, 0, 0.5f}, true}, {&notch, {2, 0, 3}, false},
        {&notch, {3.5f, 0, 3}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PolygonExtensions::IsInsidePolygon(c.point, *c.polygon), c.inside) << c.point;
    // The order matters, because the log is not cleared: none of the points above lies on an edge,
    // so the message has to come from the next call. It is expected with the debug flag on.
    EXPECT_FALSE(log.Contains("Is On Segment"));
    EXPECT_TRUE(PolygonExtensions::IsInsidePolygon({2, 0, 1}, square)) << "on an edge counts as inside";
    EXPECT_TRUE(log.Contains("Is On Segment"));
    EXPECT_FALSE(PolygonExtensions::IsInsidePolygon({1, 0, 0}, std::vector<Vector3>{{0, 0, 0}, {2, 0, 0}}));
    EXPECT_FALSE(PolygonExtensions::IsInsidePolygon(square, 2, {1, 0, 1}))
        << "fewer than three vertices used";
    // 0 stands for three points in one line; 2 is the turn from +x towards +z.
    EXPECT_EQ(PolygonExtensions::Orientation({0, 0, 0}, {1, 0, 1}, {2, 0, 2}), 0);
    EXPECT_EQ(PolygonExtensions::Orientation({0, 0, 0}, {1, 0, 0}, {1, 0, 1}), 2);
    // The two diagonals of a square cross, while the two parallel sides below never meet.
    EXPECT_TRUE(PolygonExtensions::DoIntersect({0, 0, 0}, {2, 0, 2}, {0, 0, 2}, {2, 0, 0}));
    EXPECT_FALSE(PolygonExtensions::DoIntersect({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}));
}

TEST(Matrix4X4Extensions, ReflectionsOuterProductsAndTRS) {
    // The normal has length 3 and must be normalised first: 1 - 2 * 1 gives -1, where the raw
    // vector would give 1 - 2 * 9 = -17.
    pr::Matrix4x4 reflected =
        Matrix4X4Extensions::HouseholderReflection(pr::Matrix4x4::Identity(), {3, 0, 0});
    EXPECT_FLOAT_EQ(reflected.At(0, 0), -1);
    EXPECT_FLOAT_EQ(reflected.At(1, 1), 1);
    EXPECT_FLOAT_EQ(reflected.At(3, 3), 1);
    pr::Matrix4x4 outer = Matrix4X4Extensions::MultiplyVectorsTransposed({1, 2, 3, 4}, {5, 6, 7, 8});
    EXPECT_FLOAT_EQ(outer.At(1, 2), 2 * 7);
    EXPECT_FLOAT_EQ(outer.At(3, 0), 4 * 5);
    pr::Matrix4x4 scaled = pr::Matrix4x4::Scale({2, 3, 4});
    scaled.At(3, 0) = 1;
    // All four rows count: column 0 holds 2 and, in the last row, 1.
    ExpectNear(Matrix4X4Extensions::ExtractScale(scaled), {std::sqrt(5.0f), 3, 4});
    // Times 4 and then divided by 2 makes twice the matrix, which has to equal the matrix added to
    // itself.
    pr::Matrix4x4 doubled =
        Matrix4X4Extensions::DivideByNumber(Matrix4X4Extensions::MultiplyByNumber(scaled, 4), 2);
    EXPECT_FLOAT_EQ(Matrix4X4Extensions::Minus(doubled, Matrix4X4Extensions::Plus(scaled, scaled)).At(2, 2),
                    0);
}

class Matrix4X4ExtensionsScene : public pr::test::EngineFixture {};

TEST_F(Matrix4X4ExtensionsScene, LocalTRSRoundTripsAndReflects) {
    pr::Transform& transform = pr::GameObject::Create("mirrored").GetTransform();
    transform.SetLocalPosition({2, 3, 4});
    transform.SetLocalRotation(pr::Quaternion::Euler(10, 20, 30));
    transform.SetLocalScale({1, 2, 3});
    pr::Matrix4x4 trs = Matrix4X4Extensions::ExtractLocalTRS(transform);
    ExpectNear(Matrix4X4Extensions::ExtractPosition(trs), {2, 3, 4});
    ExpectNear(Matrix4X4Extensions::ExtractScale(trs), {1, 2, 3});
    // Compared by the angle between them, because a quaternion and its negative describe the same
    // rotation.
    EXPECT_NEAR(pr::Quaternion::Angle(Matrix4X4Extensions::ExtractRotation(trs), transform.LocalRotation()),
                0, 0.05f);
    // Mirrors across the plane with normal x, so the position's x changes sign. The scale stays
    // positive and shows nothing of the mirroring.
    Matrix4X4Extensions::LocalReflect(transform, {1, 0, 0});
    ExpectNear(transform.LocalPosition(), {-2, 3, 4});
    ExpectNear(transform.LocalScale(), {1, 2, 3});
}

TEST(CubicBezierCurvesUtils, PointsDerivativesFramesAndSampling) {
    Vector3 p0{0, 0, 0}, p1{1, 2, 0}, p2{3, 2, 0}, p3{4, 0, 0};
    ExpectNear(Utils::CubicBezierCurvesUtils::CalculatePosition(p0, p1, p2, p3, 0), p0);
    // Here t comes first, while CalculatePosition takes it last.
    ExpectNear(Utils::CubicBezierCurvesUtils::CalculateCubeBezierPoint(1, p0, p1, p2, p3), p3);
    // The weights at one half are 1, 3, 3 and 1 over 8: x = (3 * 1 + 3 * 3 + 4) / 8 = 2 and y = (3
    // * 2 + 3 * 2) / 8 = 1.5.
    ExpectNear(Utils::CubicBezierCurvesUtils::CalculatePosition(p0, p1, p2, p3, 0.5f), {2, 1.5f, 0});
    ExpectNear(Utils::CubicBezierCurvesUtils::CalculateDerivative(p0, p1, p2, p3, 0), (p1 - p0) * 3);
    // The noise vanishes at 0 and at 1, so the ends of a curve stay where they are.
    ExpectNear(Utils::CubicBezierCurvesUtils::GenerateNoise({0.3f, 0.7f, 0}, 5, 2, 0, 1.5f), {0, 0, 0});
    ExpectNear(Utils::CubicBezierCurvesUtils::GenerateNoise({0.3f, 0.7f, 0}, 5, 2, 1, 1.5f), {0, 0, 0});

    // Along a straight line the frame keeps looking down the line with the same up.
    Vector3 a{0, 0, 0}, b{0, 0, 1}, c{0, 0, 2}, d{0, 0, 3};
    pr::Quaternion start = pr::Quaternion::LookRotation({0, 0, 1}, {0, 1, 0});
    pr::Quaternion next =
        Utils::CubicBezierCurvesUtils::GenerateRotationMinimizingFrame(a, start, a, b, c, d, 0.5f);
    ExpectNear(next * Vector3::Forward(), {0, 0, 1});
    ExpectNear(next * Vector3::Up(), {0, 1, 0});

    EXPECT_TRUE(Utils::CubicBezierCurvesUtils::GetCurveImproved(1, p0, p1, p2, p3, 2, 0).empty());
    auto sampled = Utils::CubicBezierCurvesUtils::GetCurveImproved(10, p0, p1, p2, p3, 2, 0.1f);
    ASSERT_GE(sampled.size(), 5u);
    // The sampled curve runs between the two middle points, with the outer two only shaping it, so
    // the first distance is measured from p1. Neighbouring samples keep at least the 0.1 passed as
    // the last argument, and x stays between p1 and p2, with a small allowance for rounding.
    Vector3 previous = p1;
    for (const Vector3& point : sampled) {
        EXPECT_GE((point - previous).Magnitude(), 0.1f - 1e-5f);
        EXPECT_GE(point.x, p1.x - 1e-4f);
        EXPECT_LE(point.x, p2.x + 1e-4f);
        previous = point;
    }
}

} // namespace
