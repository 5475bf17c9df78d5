#pragma once

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/RenderTypes.h"

#include <cstdint>

namespace pr {

/// A perspective camera. It looks along its local +z; screen points are pixels from the
/// lower-left corner of the screen with z the depth in world units along the view direction,
/// viewport points run 0 to 1 over the camera's part of the screen. The aspect follows that part.
class Camera {
public:
    Camera() = default;

    const Vector3& Position() const { return _position; }
    void SetPosition(const Vector3& position) { _position = position; }
    const Quaternion& Rotation() const { return _rotation; }
    void SetRotation(const Quaternion& rotation) { _rotation = rotation.Normalized(); }
    Vector3 Forward() const { return _rotation * Vector3::Forward(); }
    Vector3 Up() const { return _rotation * Vector3::Up(); }
    Vector3 Right() const { return _rotation * Vector3::Right(); }

    /// Vertical field of view in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return _near; }
    float FarClipPlane() const { return _far; }
    void SetClipPlanes(float nearPlane, float farPlane);

    /// The size of the whole screen in pixels; the loop passes the renderer's size each frame.
    void SetScreenSize(float width, float height);
    Vector2 ScreenSize() const { return _screen; }
    /// The camera's part of the screen, in fractions of it (0, 0, 1, 1 is all of it).
    void SetViewport(const Rect& normalized) { _viewport = normalized; }
    const Rect& Viewport() const { return _viewport; }
    Rect PixelRect() const;
    float Aspect() const;

    uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(uint32_t mask) { _cullingMask = mask; }
    bool IsLayerVisible(int layer) const { return (_cullingMask & LayerMask::Of(layer)) != 0; }
    const Color& BackgroundColor() const { return _background; }
    void SetBackgroundColor(const Color& color) { _background = color; }

    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const;
    Matrix4x4 ProjectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    /// `viewport.z` (and `screen.z`) is the depth along the view direction.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    /// A ray from the near plane through the point, away from the camera.
    Ray ViewportPointToRay(Vector2 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const;

    /// Depth of a world point along the view direction.
    float DepthOf(const Vector3& world) const;
    /// How many screen pixels one world unit spans at a depth (for widths and radii).
    float PixelsPerUnitAt(float depth) const;

private:
    float TanHalfY() const;
    Vector3 CameraPointOfViewport(const Vector3& viewport) const;

    Vector3 _position;
    Quaternion _rotation;
    float _fieldOfView = 60;
    float _near = 0.3f;
    float _far = 1000;
    Vector2 _screen{540, 960};
    Rect _viewport{0, 0, 1, 1};
    uint32_t _cullingMask = LayerMask::kEverything;
    Color _background = Color::Black();
};

} // namespace pr
