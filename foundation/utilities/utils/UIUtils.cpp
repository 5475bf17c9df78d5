/*
 * Converts between world points, screen points and the local space of interface rectangles. The
 * canvas methods go through ScreenToLocalPoint and only compute a position, which the caller has
 * to assign; the last two forward to CameraUtils.
 */
#include "foundation/utilities/utils/UIUtils.h"

#include "foundation/utilities/utils/CameraUtils.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace Utils {

namespace {
// On a screen-space canvas a world point is a screen point.
pr::Vector2 ScreenToLocalPoint(const pr::RectTransform& rect, pr::Vector2 screen) {
    // The rectangle's own z is used because the screen point brings no depth of its own.
    const pr::Vector3 local = rect.InverseTransformPoint({screen.x, screen.y, rect.Position().z});
    return {local.x, local.y};
}

pr::Vector2 PivotInRect(const pr::RectTransform& t) {
    // With x -50, width 200 and pivot 0.25 the result is -50 + 50 = 0.
    const pr::Rect rect = t.GetRect();
    return {rect.x + rect.width * t.Pivot().x, rect.y + rect.height * t.Pivot().y};
}
} // namespace

pr::Vector2 UIUtils::WorldToCanvas(const pr::Vector3& objectPosition, float offsetY, const pr::Camera& camera,
                                   const pr::RectTransform& canvasRect) {
    // The offset is added in world units before projecting. The depth is then dropped, so the
    // result does not tell whether the point lay in front of the camera.
    const pr::Vector3 screen = camera.WorldToScreenPoint(objectPosition + pr::Vector3(0, offsetY, 0));
    return ScreenToLocalPoint(canvasRect, {screen.x, screen.y});
}

pr::Vector2 UIUtils::SwitchToRectTransform(const pr::RectTransform& from, const pr::RectTransform& to) {
    const pr::Vector3 fromScreen = from.Position();
    const pr::Vector2 fromPivot = pr::Vector2(fromScreen.x, fromScreen.y) + PivotInRect(from);
    const pr::Vector2 local = ScreenToLocalPoint(to, fromPivot);
    // If the point already sits on the target's pivot, the last two terms cancel and the current
    // anchored position comes back.
    return to.AnchoredPosition() + local - PivotInRect(to);
}

pr::Vector2 UIUtils::GetWorldUIPosition(const pr::Vector3& world, const pr::Transform& parent,
                                        const pr::Camera& uiCamera, const pr::Camera& worldCamera) {
    return CameraUtils::GetWorldUIPosition(world, parent, uiCamera, worldCamera);
}

pr::Vector3 UIUtils::GetWorldPositionFromUIPerspective(const pr::Vector2& screen,
                                                       const pr::Camera& worldCamera) {
    return CameraUtils::GetWorldPositionFromUIPerspective(screen, worldCamera);
}

} // namespace Utils
