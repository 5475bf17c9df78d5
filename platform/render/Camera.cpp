/*
 * Converts points between world, viewport and screen space from a pose, a vertical field of view
 * and a viewport rectangle. Screen conversions go through viewport space, and both directions
 * share the same half-angle tangents, so they undo each other for points in front of the camera.
 * Matrices and aspect are computed on each call, so setters leave nothing stale.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace pr {
namespace {

// Depths this close to the camera are treated as this far, so points on its plane do not divide by zero.
constexpr float kMinDepth = 1e-6f;

// Keeps the sign, so a point just behind the camera stays behind: -1e-9 becomes -1e-6, while 0
// becomes +1e-6.
float SafeDepth(float z) { return std::fabs(z) < kMinDepth ? (z < 0 ? -kMinDepth : kMinDepth) : z; }

} // namespace

void Camera::SetFieldOfView(float degrees) { _fieldOfView = std::clamp(degrees, 0.01f, 179.0f); }

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    // The near plane is settled first because the far plane is held against it: (5, 2) gives 5 and
    // 5.001.
    _near = std::max(nearPlane, 1e-4f);
    _far = std::max(farPlane, _near + 1e-3f);
}

void Camera::SetScreenSize(float width, float height) {
    _screen = {std::max(width, 1.0f), std::max(height, 1.0f)};
}

Rect Camera::PixelRect() const {
    return {_viewport.x * _screen.x, _viewport.y * _screen.y, _viewport.width * _screen.x,
            _viewport.height * _screen.y};
}

float Camera::Aspect() const {
    Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

float Camera::TanHalfY() const { return std::tan(_fieldOfView * 0.5f * Mathf::Deg2Rad); }

Matrix4x4 Camera::CameraToWorldMatrix() const { return Matrix4x4::TRS(_position, _rotation, Vector3::One()); }

Matrix4x4 Camera::WorldToCameraMatrix() const { return CameraToWorldMatrix().Inverse(); }

Matrix4x4 Camera::ProjectionMatrix() const {
    return Matrix4x4::Perspective(_fieldOfView, Aspect(), _near, _far);
}

float Camera::DepthOf(const Vector3& world) const { return Vector3::Dot(world - _position, Forward()); }

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector3 local = Quaternion::Inverse(_rotation) * (world - _position);
    float z = SafeDepth(local.z);
    float tanY = TanHalfY(), tanX = tanY * Aspect();
    // With a 90 degree field, aspect 1 and local (1, 0, 2), x is 0.5 + 0.5 * 1 / 2 = 0.75. The z
    // returned is the unadjusted depth, so callers can tell a point behind the camera by its
    // negative sign; its x and y come out mirrored.
    return {0.5f + 0.5f * local.x / (z * tanX), 0.5f + 0.5f * local.y / (z * tanY), local.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    Rect r = PixelRect();
    float w = r.width > 0 ? r.width : 1.0f, h = r.height > 0 ? r.height : 1.0f;
    return {(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

// Inverse of the projection above, in camera space: viewport x 0.75 at depth 2 gives (1.5 - 1) * 1
// * 2 = 1 for that same camera.
Vector3 Camera::CameraPointOfViewport(const Vector3& viewport) const {
    float tanY = TanHalfY(), tanX = tanY * Aspect();
    return {(viewport.x * 2 - 1) * tanX * viewport.z, (viewport.y * 2 - 1) * tanY * viewport.z, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    return _position + _rotation * CameraPointOfViewport(viewport);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    // Depth 1 gives a vector from the eye through the point; depth 0 would collapse it to zero.
    Vector3 direction = _rotation * CameraPointOfViewport({viewport.x, viewport.y, 1.0f});
    return Ray(ViewportToWorldPoint({viewport.x, viewport.y, _near}), direction);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    Vector3 v = ScreenToViewportPoint({screen.x, screen.y, 0});
    return ViewportPointToRay({v.x, v.y});
}

// Half the viewport's pixels over half the world height visible at that depth: 960 pixels, 60
// degrees and depth 10 give 480 / 5.77, about 83. Depths behind the camera count as if in front.
float Camera::PixelsPerUnitAt(float depth) const {
    return PixelRect().height * 0.5f / (SafeDepth(std::fabs(depth)) * TanHalfY());
}

} // namespace pr
