/*
 * Checks that the camera's conversions between world, viewport and screen agree with each other,
 * with its rays and with its matrices. The parameterized tests run one set of cameras and points
 * through each path and back; the single tests pin down directions, pixel sizes and layer
 * visibility with known numbers. Screen x and y are in pixels with y growing upwards, and z
 * carries the depth in world units.
 */
#include "platform/render/Camera.h"
#include "platform/math/Plane.h"
#include "platform/scene/Layers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace pr {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Looks straight down from a height of 10, so a point on the plane y = 0 has depth 10. The field
// of 60 degrees is vertical: at that depth half the view is 10 * tan(30), about 5.77 units high
// and 3.25 wide.
Camera LevelCamera() {
    Camera camera;
    camera.SetPosition({0, 10, 0});
    camera.SetRotation(Quaternion::Euler(90, 0, 0));
    camera.SetFieldOfView(60);
    camera.SetScreenSize(540, 960);
    return camera;
}

struct RoundTripCase {
    std::string name;
    Vector3 position;
    Vector3 euler;
    float fieldOfView;
    Rect viewport;
    Vector3 world;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RoundTripCase. It prints the name in place of the fields.
void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << c.name; }

class CameraRoundTrip : public ::testing::TestWithParam<RoundTripCase> {
protected:
    Camera MakeCamera() const {
        const RoundTripCase& c = GetParam();
        Camera camera;
        camera.SetPosition(c.position);
        camera.SetRotation(Quaternion::Euler(c.euler));
        camera.SetFieldOfView(c.fieldOfView);
        camera.SetScreenSize(540, 960);
        camera.SetViewport(c.viewport);
        return camera;
    }
};

TEST_P(CameraRoundTrip, ScreenPointAndDepthLeadBackToTheWorldPoint) {
    Camera camera = MakeCamera();
    Vector3 screen = camera.WorldToScreenPoint(GetParam().world);
    // The way back needs the depth in screen.z; x and y alone fix a ray, not a point.
    ExpectNear(camera.ScreenToWorldPoint(screen), GetParam().world, 1e-3f);
    EXPECT_NEAR(screen.z, camera.DepthOf(GetParam().world), 1e-4f);
}

TEST_P(CameraRoundTrip, ViewportPointLeadsBackToTheWorldPoint) {
    Camera camera = MakeCamera();
    Vector3 viewport = camera.WorldToViewportPoint(GetParam().world);
    ExpectNear(camera.ViewportToWorldPoint(viewport), GetParam().world, 1e-3f);
    // The tolerances differ with the units: 1e-2 is in pixels, and 1e-5 of a 960 pixel height is
    // about as much.
    ExpectNear(camera.ViewportToScreenPoint(viewport), camera.WorldToScreenPoint(GetParam().world), 1e-2f);
    ExpectNear(camera.ScreenToViewportPoint(camera.ViewportToScreenPoint(viewport)), viewport, 1e-5f);
}

TEST_P(CameraRoundTrip, RayThroughTheScreenPointPassesThroughTheWorldPoint) {
    Camera camera = MakeCamera();
    Vector3 screen = camera.WorldToScreenPoint(GetParam().world);
    Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
    Vector3 toPoint = GetParam().world - ray.origin;
    // The dot product is the distance along the ray, which holds only for a direction of unit
    // length. The point at that distance is the nearest one on the ray, so it equals the world
    // point just when the ray passes through it.
    float along = Vector3::Dot(toPoint, ray.direction);
    EXPECT_GT(along, 0);
    ExpectNear(ray.GetPoint(along), GetParam().world, 1e-3f);
    // Rays start on the near plane, not at the camera's position.
    EXPECT_NEAR(camera.DepthOf(ray.origin), camera.NearClipPlane(), 1e-4f);
}

TEST_P(CameraRoundTrip, ProjectionMatrixAgreesWithTheViewportPoint) {
    Camera camera = MakeCamera();
    Vector3 ndc =
        camera.ProjectionMatrix().MultiplyPoint(camera.WorldToCameraMatrix().MultiplyPoint(GetParam().world));
    Vector3 viewport = camera.WorldToViewportPoint(GetParam().world);
    // Normalized device coordinates run from -1 to 1 and viewport ones from 0 to 1, so 0 becomes
    // 0.5 and 1 stays 1.
    EXPECT_NEAR((ndc.x + 1) * 0.5f, viewport.x, 1e-4f);
    EXPECT_NEAR((ndc.y + 1) * 0.5f, viewport.y, 1e-4f);
}

// Between them the cases cover a turned and rolled camera, a small field, a camera with half the
// screen, and a point outside the view. For PointOffScreen, x = 20 at depth 10 lands near pixel
// 1933 on a screen 540 wide; it must not be clamped, or the way back would miss.
INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraRoundTrip,
    ::testing::Values(
        RoundTripCase{"LevelCameraBoardCentre", {0, 10, 0}, {90, 0, 0}, 60, {0, 0, 1, 1}, {0, 0, 0}},
        RoundTripCase{"LevelCameraBoardCorner", {0, 10, 0}, {90, 0, 0}, 60, {0, 0, 1, 1}, {2.5f, 0, -3.75f}},
        RoundTripCase{
            "LevelCameraLiftedPin", {1, 7.46f, 2}, {90, 0, 0}, 60, {0, 0, 1, 1}, {1.4f, 0.5f, 2.3f}},
        RoundTripCase{"TiltedCamera", {1, 2, -5}, {30, 45, 10}, 45, {0, 0, 1, 1}, {3, -1, 2}},
        RoundTripCase{"NarrowFieldOfView", {0, 0, -50}, {0, 0, 0}, 10, {0, 0, 1, 1}, {1, -2, 10}},
        RoundTripCase{"RightHalfViewport", {0, 5, -5}, {45, 0, 0}, 60, {0.5f, 0, 0.5f, 1}, {0.5f, 0, 1}},
        RoundTripCase{"PointOffScreen", {0, 10, 0}, {90, 0, 0}, 60, {0, 0, 1, 1}, {20, 0, 0}}),
    [](const auto& info) { return info.param.name; });

TEST(Camera, LevelCameraShowsPlusXToTheRightAndPlusZUpwards) {
    Camera camera = LevelCamera();
    Vector3 centre = camera.WorldToScreenPoint({0, 0, 0});
    Vector3 right = camera.WorldToScreenPoint({1, 0, 0});
    Vector3 up = camera.WorldToScreenPoint({0, 0, 1});
    EXPECT_NEAR(centre.x, 270, 1e-3f);
    EXPECT_NEAR(centre.y, 480, 1e-3f);
    EXPECT_NEAR(centre.z, 10, 1e-4f);
    // One unit spans about 83 pixels here, so a margin of one pixel tests the direction without
    // depending on the exact scale.
    EXPECT_GT(right.x, centre.x + 1);
    EXPECT_NEAR(right.y, centre.y, 1e-3f);
    EXPECT_GT(up.y, centre.y + 1);
    EXPECT_NEAR(up.x, centre.x, 1e-3f);
    ExpectNear(camera.Forward(), Vector3::Down(), 1e-6f);
}

TEST(Camera, PointerRayHitsTheBoardUnderThePointer) {
    Camera camera = LevelCamera();
    const Vector3 onBoard{1.75f, 0, -2.5f};
    Vector3 screen = camera.WorldToScreenPoint(onBoard);
    Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
    float enter = 0;
    // A fatal check, because enter means nothing when the ray misses the plane.
    ASSERT_TRUE(Plane(Vector3::Up(), Vector3::Zero()).Raycast(ray, enter));
    ExpectNear(ray.GetPoint(enter), onBoard, 1e-3f);
}

TEST(Camera, HorizontalFieldFollowsTheAspectOfItsPartOfTheScreen) {
    Camera camera = LevelCamera();
    // Half the visible width at depth 10, about 3.25 units, so this point falls on the right edge
    // at pixel 540.
    float halfWidth = 10 * std::tan(30 * Mathf::Deg2Rad) * (540.0f / 960.0f);
    EXPECT_NEAR(camera.WorldToScreenPoint({halfWidth, 0, 0}).x, 540, 1e-2f);
    // Halving the width leaves the vertical field alone and halves the horizontal one, so the edge
    // moves to half the distance, at pixel 270.
    camera.SetViewport({0, 0, 0.5f, 1});
    EXPECT_NEAR(camera.Aspect(), 270.0f / 960.0f, 1e-6f);
    EXPECT_NEAR(camera.WorldToScreenPoint({halfWidth * 0.5f, 0, 0}).x, 270, 1e-2f);
}

TEST(Camera, OneWorldUnitSpansThePixelsItReportsAtADepth) {
    Camera camera = LevelCamera();
    // Depths are 10, 9.5 and 8, giving about 83.1, 87.5 and 103.9 pixels per unit.
    for (float height : {0.0f, 0.5f, 2.0f}) {
        float depth = camera.DepthOf({0, height, 0});
        float spanned =
            camera.WorldToScreenPoint({1, height, 0}).x - camera.WorldToScreenPoint({0, height, 0}).x;
        EXPECT_NEAR(spanned, camera.PixelsPerUnitAt(depth), 1e-2f) << "height " << height;
    }
}

TEST(Camera, CullingMaskShowsOnlyTheNamedLayers) {
    ASSERT_TRUE(Layers::Define(8, "Pins"));
    ASSERT_TRUE(Layers::Define(9, "Ropes"));
    Camera camera;
    EXPECT_TRUE(camera.IsLayerVisible(9));
    camera.SetCullingMask(Layers::GetMask({"Pins", "Ropes"}));
    EXPECT_TRUE(camera.IsLayerVisible(8));
    EXPECT_TRUE(camera.IsLayerVisible(9));
    EXPECT_FALSE(camera.IsLayerVisible(0));
    // Clears just the bit of Pins; the bit of Ropes must survive.
    camera.SetCullingMask(camera.CullingMask() & ~Layers::GetMask({"Pins"}));
    EXPECT_FALSE(camera.IsLayerVisible(8));
    EXPECT_TRUE(camera.IsLayerVisible(9));
    // A number past the defined layers must read as hidden. Shifting a 32-bit value by 32 is
    // undefined in C++, so a plain bit test would not do for such a mask.
    EXPECT_FALSE(camera.IsLayerVisible(32));
}

} // namespace
} // namespace pr
