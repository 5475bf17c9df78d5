/*
 * Checks conversions between world, screen, viewport and canvas coordinates against results that
 * can be worked out by hand. Most tests share one camera setup, whose axis passes through the
 * world origin and the middle of the screen, so points on that axis must land on a centre. The
 * canvas tests run in the engine fixture because they create scene objects, while the camera tests
 * need none. Positions are compared with a small tolerance, since projection and its inverse work
 * in floating point.
 */
#include "foundation/utilities/layout/CanvasPositioningExtensions.h"
#include "foundation/utilities/utils/CameraUtils.h"
#include "foundation/utilities/utils/UIUtils.h"

#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Utils::CameraUtils;

// 800 x 600 pixels, 60 degrees of vertical view, at (0, 0, -10) looking along +z.
pr::Camera WorldCamera() {
    pr::Camera camera;
    camera.SetScreenSize(800, 600);
    camera.SetFieldOfView(60);
    camera.SetPosition({0, 0, -10});
    return camera;
}

void ExpectNear(const pr::Vector3& actual, const pr::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

struct ScreenCase {
    pr::Vector3 point;
    bool onScreen;
};

class IsOnScreenInViewport : public testing::TestWithParam<ScreenCase> {};

// The single-argument form takes a viewport point, with x and y as fractions of the screen and z
// as depth. The bounds are exclusive: 0 and 1 lie outside, 0.999 inside, and a depth of 0 does not
// count as in front.
TEST_P(IsOnScreenInViewport, IsStrictlyInsideAndInFront) {
    EXPECT_EQ(CameraUtils::IsOnScreen(GetParam().point), GetParam().onScreen);
}

INSTANTIATE_TEST_SUITE_P(Table, IsOnScreenInViewport,
                         testing::Values(ScreenCase{{0.5f, 0.5f, 1}, true},
                                         ScreenCase{{0.5f, 0.5f, 0}, false},
                                         ScreenCase{{0.5f, 0.5f, -3}, false}, ScreenCase{{0, 0.5f, 1}, false},
                                         ScreenCase{{1, 0.5f, 1}, false},
                                         ScreenCase{{0.5f, 0.999f, 1}, true}));

TEST(CameraUtils, WorldPointsOnScreenOnlyInFrontOfTheCamera) {
    const pr::Camera camera = WorldCamera();
    EXPECT_TRUE(CameraUtils::IsOnScreen(pr::Vector3(0, 0, 0), camera));
    // A point straight behind also projects to the middle of the screen, so x and y alone would
    // accept it; the sign of the depth must rule it out.
    EXPECT_FALSE(CameraUtils::IsOnScreen(pr::Vector3(0, 0, -20), camera)) << "straight behind";
    // At depth 10 the view reaches about 7.7 units to either side, so x = 100 is far outside.
    EXPECT_FALSE(CameraUtils::IsOnScreen(pr::Vector3(100, 0, 0), camera));
    // This form takes a point already in pixels and tests it against the given bounds: 500 lies
    // within 0 to 800 and 100 within 0 to 600.
    EXPECT_TRUE(CameraUtils::IsOnScreen(pr::Vector3(500, 100, 50), 0, 800, 0, 600));
}

TEST(CameraUtils, ScreenPointMeetsThePlaneZeroAtTheViewAngle) {
    const pr::Camera camera = WorldCamera();
    ExpectNear(CameraUtils::GetWorldPositionFromUIPerspective({400, 300}, camera), {0, 0, 0});
    // The right edge at depth 10 lies tan(half horizontal angle) * 10 to the side.
    const float halfWidth = std::tan(30.0f * pr::Mathf::Deg2Rad) * (800.0f / 600.0f) * 10;
    // With these numbers halfWidth is 0.577 * 1.333 * 10, about 7.7. The vertical angle sets the
    // height, and the aspect ratio of 800 to 600 widens it.
    ExpectNear(CameraUtils::GetWorldPositionFromUIPerspective({800, 300}, camera), {halfWidth, 0, 0});
    ExpectNear(Utils::UIUtils::GetWorldPositionFromUIPerspective({800, 300}, camera), {halfWidth, 0, 0});
}

// Looking along +x from z = -10, the central ray runs parallel to the plane z = 0 and has no
// crossing point, so the expected result is the ray's own origin.
TEST(CameraUtils, RayAlongThePlaneGivesItsOrigin) {
    pr::Camera camera = WorldCamera();
    camera.SetRotation(pr::Quaternion::Euler({0, 90, 0})); // looking along +x
    const pr::Vector3 origin = camera.ScreenPointToRay({400, 300}).origin;
    ExpectNear(CameraUtils::GetWorldPositionFromUIPerspective({400, 300}, camera), origin);
}

TEST(CameraUtils, WorldPositionFromUIScalesTheWorldPoint) {
    const pr::Camera camera = WorldCamera();
    // The z of a screen point is its distance in front of the camera, so 10 from a camera at z =
    // -10 reaches the plane z = 0.
    const pr::Vector3 world = camera.ScreenToWorldPoint({400, 300, 10});
    ExpectNear(CameraUtils::GetWorldPositionFromUI({400, 300, 10}, camera, {2, 3, 4}),
               pr::Vector3::Scale(world, {2, 3, 4}));
}

using CanvasPositioningTest = pr::test::EngineFixture;

TEST_F(CanvasPositioningTest, CanvasPositionsFromItsCentre) {
    auto& object = pr::GameObject::CreateWith<pr::RectTransform>("Canvas");
    auto& canvas = object.AddComponent<pr::Canvas>();
    // The cast is valid because the object was created with a RectTransform as its transform.
    static_cast<pr::RectTransform&>(object.GetTransform()).SetSizeDelta({1080, 1920});
    // Offsets count from the middle: (0.75 - 0.5) * 1080 = 270 and (0.25 - 0.5) * 1920 = -480. The
    // input's depth of 3 is dropped.
    ExpectNear(CanvasPositioningExtensions::ViewportToCanvasPosition(canvas, {0.75f, 0.25f, 3}),
               {270, -480, 0});
    // Dividing by the screen size gives the same viewport point: 600 / 800 = 0.75 and 150 / 600 =
    // 0.25.
    ExpectNear(CanvasPositioningExtensions::ScreenToCanvasPosition(canvas, {600, 150}, {800, 600}),
               {270, -480, 0});
    ExpectNear(CanvasPositioningExtensions::WorldToCanvasPosition(canvas, {0, 0, 5}, WorldCamera()),
               {0, 0, 0});
}

TEST_F(CanvasPositioningTest, WorldPointIntoAnInterfaceParent) {
    // The interface camera sees the same screen at depth 10 in front of it: a world point seen at
    // the screen's centre lands on the interface camera's axis.
    pr::Camera interface = WorldCamera();
    // Moving both this camera and the parent by 100 makes the test sensitive to the second
    // projection: the world point taken directly would be at -100 relative to the parent.
    interface.SetPosition({100, 0, -10});
    auto& parent = pr::GameObject::Create("Parent");
    parent.GetTransform().SetPosition({100, 0, 0});
    const pr::Vector2 local = CanvasPositioningExtensions::GetWorldUIPosition(
        {0, 0, 0}, parent.GetTransform(), interface, WorldCamera());
    EXPECT_NEAR(local.x, 0, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
}

TEST_F(CanvasPositioningTest, RectangleOverAnotherAndOverAWorldPoint) {
    auto& canvasObject = pr::GameObject::CreateWith<pr::RectTransform>("Canvas");
    auto& canvas = static_cast<pr::RectTransform&>(canvasObject.GetTransform());
    canvas.SetSizeDelta({800, 600});
    canvas.SetPosition({400, 300, 0});
    auto& fromObject = pr::GameObject::CreateWith<pr::RectTransform>("From", &canvas);
    auto& from = static_cast<pr::RectTransform&>(fromObject.GetTransform());
    from.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    from.SetSizeDelta({50, 50});
    from.SetAnchoredPosition({-120, 80});
    auto& toObject = pr::GameObject::CreateWith<pr::RectTransform>("To", &canvas);
    auto& to = static_cast<pr::RectTransform&>(toObject.GetTransform());
    to.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    to.SetSizeDelta({10, 10});
    to.SetAnchoredPosition({30, 30});

    // Both rectangles share a parent and the same anchors, so the answer is the first one's own
    // anchored position; the second one's current place, (30, 30), must not enter into it.
    const pr::Vector2 over = Utils::UIUtils::SwitchToRectTransform(from, to);
    EXPECT_NEAR(over.x, -120, 1e-3f);
    EXPECT_NEAR(over.y, 80, 1e-3f);

    // The height of 1 is added to the world point first, which turns (0, -1, 0) into the origin on
    // the camera's axis.
    const pr::Vector2 onCanvas = Utils::UIUtils::WorldToCanvas({0, -1, 0}, 1, WorldCamera(), canvas);
    EXPECT_NEAR(onCanvas.x, 0, 1e-3f) << "the raised point is the screen's centre, the canvas's middle";
    EXPECT_NEAR(onCanvas.y, 0, 1e-3f);
}

} // namespace
