#pragma once

#include "platform/math/Color.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace pr {

/// Puts a camera on a game object: it looks from the object's position along the object's +z,
/// with the screen size of the running render system. Cameras draw in the order of their depth
/// (lowest first); each shows only the layers in its culling mask.
class CameraComponent : public Component {
public:
    /// The camera with the object's current pose and the current screen size.
    Camera& GetCamera();

    /// Lower depths draw first, so a higher one draws over them.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    /// Whether the camera fills its part of the screen with its background before drawing.
    bool ClearsBackground() const { return _clearsBackground; }
    void SetClearsBackground(bool clears) { _clearsBackground = clears; }

    uint32_t CullingMask() const { return _camera.CullingMask(); }
    void SetCullingMask(uint32_t mask) { _camera.SetCullingMask(mask); }
    const Color& BackgroundColor() const { return _camera.BackgroundColor(); }
    void SetBackgroundColor(const Color& color) { _camera.SetBackgroundColor(color); }
    float FieldOfView() const { return _camera.FieldOfView(); }
    void SetFieldOfView(float degrees) { _camera.SetFieldOfView(degrees); }
    /// Width over height of the camera's part of the screen.
    float Aspect() { return GetCamera().Aspect(); }

    Ray ScreenPointToRay(Vector2 screen) { return GetCamera().ScreenPointToRay(screen); }
    Vector3 WorldToScreenPoint(const Vector3& world) { return GetCamera().WorldToScreenPoint(world); }
    Vector3 ScreenToWorldPoint(const Vector3& screen) { return GetCamera().ScreenToWorldPoint(screen); }

private:
    Camera _camera;
    float _depth = 0;
    bool _clearsBackground = true;
};

} // namespace pr
