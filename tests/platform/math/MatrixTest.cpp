/*
 * Checks the transform, inverse and perspective matrices by sending single points through them,
 * with small tolerances for float rounding.
 */
#include "platform/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pr {
namespace {

// The point (0, 0, 1) scales to (0, 0, 2), turns to (2, 0, 0) and moves to (3, 2, 3). Another
// order would end elsewhere.
TEST(Matrix4x4, TrsAppliesScaleThenRotationThenTranslation) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    Vector3 p = m.MultiplyPoint3x4({0, 0, 1});
    EXPECT_NEAR(p.x, 3, 1e-5f);
    EXPECT_NEAR(p.y, 2, 1e-5f);
    EXPECT_NEAR(p.z, 3, 1e-5f);
}

// The scale differs per axis, so transposing the rotation part would not be enough to invert it.
TEST(Matrix4x4, InverseUndoesTheTransform) {
    Matrix4x4 m = Matrix4x4::TRS({4, -1, 2}, Quaternion::Euler(30, 60, 10), {1, 3, 0.5f});
    Vector3 p{0.3f, -7, 2};
    Vector3 back = m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p));
    EXPECT_NEAR(back.x, p.x, 1e-4f);
    EXPECT_NEAR(back.y, p.y, 1e-4f);
    EXPECT_NEAR(back.z, p.z, 1e-4f);
}

// Depth 1 maps to -1 and depth 100 to 1. The upper edge lies at half of the 60 degree field of
// view, hence the 30.
TEST(Matrix4x4, PerspectiveMapsNearAndFarToTheDepthRange) {
    Matrix4x4 p = Matrix4x4::Perspective(60, 1, 1, 100);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 1}).z, -1, 1e-4f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 100}).z, 1, 1e-4f);
    // A point on the upper edge of the field of view lands on the top of clip space.
    EXPECT_NEAR(p.MultiplyPoint({0, std::tan(30 * Mathf::Deg2Rad) * 10, 10}).y, 1, 1e-4f);
}

} // namespace
} // namespace pr
