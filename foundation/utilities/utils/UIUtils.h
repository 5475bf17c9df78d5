#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace pr {
class Camera;
class RectTransform;
class Transform;
} // namespace pr

namespace Utils {

/// Placing interface rectangles over world objects and over each other, on a screen-space canvas.
class UIUtils final {
public:
    /// The camera's screen point of `objectPosition` raised by `offsetY`, as a local point of
    /// `canvasRect`.
    static pr::Vector2 WorldToCanvas(const pr::Vector3& objectPosition, float offsetY,
                                     const pr::Camera& camera, const pr::RectTransform& canvasRect);
    /// The anchored position in `to`'s parent that puts `to`'s pivot over `from`'s.
    static pr::Vector2 SwitchToRectTransform(const pr::RectTransform& from, const pr::RectTransform& to);
    static pr::Vector2 GetWorldUIPosition(const pr::Vector3& world, const pr::Transform& parent,
                                          const pr::Camera& uiCamera, const pr::Camera& worldCamera);
    static pr::Vector3 GetWorldPositionFromUIPerspective(const pr::Vector2& screen,
                                                         const pr::Camera& worldCamera);
};

} // namespace Utils
