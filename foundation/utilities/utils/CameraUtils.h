#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace pr {
class Camera;
class Transform;
} // namespace pr

namespace Utils {

/// Conversions between world, screen and viewport points.
class CameraUtils final {
public:
    /// The world camera's screen point of `world`, made a world point by the interface camera, in
    /// `parent`'s space; its x and y.
    static pr::Vector2 GetWorldUIPosition(const pr::Vector3& world, const pr::Transform& parent,
                                          const pr::Camera& uiCamera, const pr::Camera& worldCamera);
    /// The world camera's world point of the screen point, scaled component by component.
    static pr::Vector3 GetWorldPositionFromUI(const pr::Vector3& screen, const pr::Camera& worldCamera,
                                              const pr::Vector3& canvasRectLocalScale);
    /// Where the camera ray through the screen point meets the plane z = 0; the ray's origin when
    /// the ray runs parallel to it.
    static pr::Vector3 GetWorldPositionFromUIPerspective(const pr::Vector2& screen,
                                                         const pr::Camera& worldCamera);
    /// In front of the camera and strictly inside its viewport.
    static bool IsOnScreen(const pr::Vector3& position, const pr::Camera& camera);
    /// screenPos.z > 0 and strictly inside the bounds (a viewport point with the defaults).
    static bool IsOnScreen(const pr::Vector3& screenPos, float xMin = 0, float xMax = 1, float yMin = 0,
                           float yMax = 1);
};

} // namespace Utils
