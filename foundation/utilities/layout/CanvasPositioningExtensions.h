#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace pr {
class Camera;
class Canvas;
class Transform;
} // namespace pr

/// Positions on a canvas, measured from its centre in its own units.
class CanvasPositioningExtensions final {
public:
    /// ((v.x - 0.5)·size.x, (v.y - 0.5)·size.y, 0), size the canvas rectangle's size delta.
    static pr::Vector3 ViewportToCanvasPosition(const pr::Canvas& canvas, const pr::Vector3& viewport);
    static pr::Vector3 WorldToCanvasPosition(const pr::Canvas& canvas, const pr::Vector3& world,
                                             const pr::Camera& camera);
    /// `screenSize` is the screen's width and height in pixels.
    static pr::Vector3 ScreenToCanvasPosition(const pr::Canvas& canvas, const pr::Vector2& screen,
                                              const pr::Vector2& screenSize);
    /// The world camera's screen point of `world`, made a world point by the interface camera, in
    /// `parent`'s space; its x and y.
    static pr::Vector2 GetWorldUIPosition(const pr::Vector3& world, const pr::Transform& parent,
                                          const pr::Camera& uiCamera, const pr::Camera& worldCamera);
};
