/*
 * Moves points between the world, the screen and the interface, and tests whether a point is
 * visible. The conversions are chains of camera and transform calls without stored state, so a
 * result holds only for the cameras' placement at the time of the call.
 */
#include "foundation/utilities/utils/CameraUtils.h"

#include "platform/math/Mathf.h"
#include "platform/math/Ray.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace Utils {

pr::Vector2 CameraUtils::GetWorldUIPosition(const pr::Vector3& world, const pr::Transform& parent,
                                            const pr::Camera& uiCamera, const pr::Camera& worldCamera) {
    // The screen point carries its depth from the world camera in z, and the interface camera uses
    // that same depth to place the point.
    const pr::Vector3 onInterface = uiCamera.ScreenToWorldPoint(worldCamera.WorldToScreenPoint(world));
    const pr::Vector3 local = parent.InverseTransformPoint(onInterface);
    return {local.x, local.y};
}

pr::Vector3 CameraUtils::GetWorldPositionFromUI(const pr::Vector3& screen, const pr::Camera& worldCamera,
                                                const pr::Vector3& canvasRectLocalScale) {
    return pr::Vector3::Scale(worldCamera.ScreenToWorldPoint(screen), canvasRectLocalScale);
}

pr::Vector3 CameraUtils::GetWorldPositionFromUIPerspective(const pr::Vector2& screen,
                                                           const pr::Camera& worldCamera) {
    const pr::Ray ray = worldCamera.ScreenPointToRay(screen);
    // Avoids dividing by a direction whose z is almost zero.
    if (std::abs(ray.direction.z) < pr::Mathf::Epsilon) return ray.origin;
    // Solves origin.z + t * direction.z = 0 for t. With origin.z = -10 and direction.z = 0.5, t is
    // 20. A plane behind the origin gives a negative t.
    return ray.GetPoint(-ray.origin.z / ray.direction.z);
}

bool CameraUtils::IsOnScreen(const pr::Vector3& position, const pr::Camera& camera) {
    // The single argument selects the overload below with its default bounds of 0 to 1, the extent
    // of the viewport.
    return IsOnScreen(camera.WorldToViewportPoint(position));
}

bool CameraUtils::IsOnScreen(const pr::Vector3& screenPos, float xMin, float xMax, float yMin, float yMax) {
    // The depth test is needed because a point behind the camera can still project to x and y
    // inside the bounds.
    return screenPos.z > 0 && screenPos.x > xMin && screenPos.x < xMax && screenPos.y > yMin &&
           screenPos.y < yMax;
}

} // namespace Utils
