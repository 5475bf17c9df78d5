/*
 * Checks that while a pin's body tips over, the parts drawn on it stay level and turn about the
 * vertical instead, by the same angle. Each case tips the body from a start rotation, asks for the
 * upright rotation and compares it with the start turned by the expected spin.
 */
#include "gameplay/pins/PinCollapseLook.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using pr::Quaternion;
using pr::Vector3;

struct UprightCase {
    const char* name;
    /// The body's turn since the collapse began: degrees about a level axis.
    float tipped;
    Vector3 axis;
    // Gives the direction of the spin: the expected angle is tipped * side, so 45 degrees with
    // side -1 gives -45.
    float side;
    /// The drawn parts' expected turn about the vertical, in degrees.
    float spin;
};

class PinUpright : public ::testing::TestWithParam<UprightCase> {};

TEST_P(PinUpright, DrawnPartsStayLevelAndSpinAsFarAsTheBodyTipped) {
    const UprightCase& c = GetParam();
    // A start other than identity makes a result that ignores it fail. The tip is multiplied on
    // the left, so its axis is in world space and not turned by the 30 degrees.
    Quaternion start = Quaternion::AngleAxis(30, Vector3::Up());
    Quaternion body = Quaternion::AngleAxis(c.tipped, c.axis) * start;
    Quaternion drawn = PinCollapseLook::UprightOf(body, start, c.side);
    Vector3 up = drawn * Vector3::Up();
    EXPECT_NEAR(up.y, 1, 1e-4f) << "the figures face the camera";
    // The check on up says nothing about the turn around the vertical, so that is compared
    // separately.
    Quaternion expected = Quaternion::AngleAxis(c.spin, Vector3::Up()) * start;
    EXPECT_NEAR(Quaternion::Angle(drawn, expected), 0, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Collapse, PinUpright,
                         ::testing::Values(UprightCase{"AtTheStart", 0, {0, 0, 1}, 1, 0},
                                           UprightCase{"QuarterTurnTowardsPlusX", 90, {0, 0, -1}, 1, 90},
                                           UprightCase{"QuarterTurnTowardsMinusX", 90, {0, 0, 1}, -1, -90},
                                           UprightCase{"TurnedOver", 180, {1, 0, 0}, 1, 180},
                                           UprightCase{"PartWay", 45, {0.6f, 0, 0.8f}, -1, -45}),
                         [](const ::testing::TestParamInfo<UprightCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
