/*
 * Checks the direction and order of Euler rotations, the way back from a quaternion to angles,
 * LookRotation and Slerp. Rotations are judged by where they take a vector or by the angle between
 * two of them, not by comparing their components.
 */
#include "platform/math/Quaternion.h"

#include <gtest/gtest.h>

#include <string>

namespace pr {
namespace {

// Compares each component with a tolerance and prints the whole vector when one of them is off.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << actual;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << actual;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << actual;
}

struct EulerCase {
    const char* name;
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

class QuaternionEuler : public ::testing::TestWithParam<EulerCase> {};

TEST_P(QuaternionEuler, RotatesClockwiseSeenTowardsTheOrigin) {
    const auto& c = GetParam();
    ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
}

// The cases with two angles tell the order apart. In RollThenYaw, the roll takes right to up and
// the yaw leaves up alone; with the yaw first, right would turn to back and the roll would leave
// it there.
INSTANTIATE_TEST_SUITE_P(
    LeftHanded, QuaternionEuler,
    ::testing::Values(EulerCase{"YawTurnsForwardRight", {0, 90, 0}, Vector3::Forward(), Vector3::Right()},
                      EulerCase{"PitchTurnsForwardDown", {90, 0, 0}, Vector3::Forward(), Vector3::Down()},
                      EulerCase{"PitchTurnsUpForward", {90, 0, 0}, Vector3::Up(), Vector3::Forward()},
                      EulerCase{"RollTurnsRightUp", {0, 0, 90}, Vector3::Right(), Vector3::Up()},
                      // z is applied first, then x, then y.
                      EulerCase{"PitchThenYaw", {90, 90, 0}, Vector3::Forward(), Vector3::Down()},
                      EulerCase{"RollThenYaw", {0, 90, 90}, Vector3::Right(), Vector3::Up()},
                      EulerCase{"RollThenPitch", {90, 0, 90}, Vector3::Right(), Vector3::Forward()}),
    [](const ::testing::TestParamInfo<EulerCase>& info) { return std::string(info.param.name); });

// Different angles can describe the same rotation, so the test compares the rotations, to within
// 0.05 degrees, and not the angles.
TEST(Quaternion, EulerAnglesRoundTrip) {
    for (Vector3 e : {Vector3{10, 20, 30}, Vector3{80, 200, 350}, Vector3{300, 45, 10}}) {
        Quaternion q = Quaternion::Euler(e);
        Quaternion back = Quaternion::Euler(q.EulerAngles());
        EXPECT_LT(Quaternion::Angle(q, back), 0.05f) << e;
    }
}

TEST(Quaternion, LookRotationTurnsForwardOntoTheDirection) {
    Vector3 direction = Vector3{1, 2, 3}.Normalized();
    ExpectNear(Quaternion::LookRotation(direction) * Vector3::Forward(), direction);
    // Looking straight down leaves the roll to the second argument: the body's own up then points
    // forward.
    ExpectNear(Quaternion::LookRotation(Vector3::Down(), Vector3::Forward()) * Vector3::Up(), Vector3::Forward());
}

TEST(Quaternion, SlerpHalfwayIsHalfTheAngle) {
    Quaternion a = Quaternion::Identity();
    Quaternion b = Quaternion::Euler(0, 90, 0);
    // Half of the 90 degree turn is 45 degrees, and a factor of 1 gives the end rotation.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 0.01f);
    EXPECT_NEAR(Quaternion::Angle(b, Quaternion::Slerp(a, b, 1.0f)), 0.0f, 0.01f);
}

} // namespace
} // namespace pr
