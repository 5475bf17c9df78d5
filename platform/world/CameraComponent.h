#pragma once

#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

namespace pr {

/// Puts a camera on a game object: it stands where the object stands and looks along the
/// object's forward axis. Lenses, screen and culling mask are the camera's own settings.
class CameraComponent : public Component {
public:
    CameraComponent() = default;

    /// The camera, placed at the object's current world pose.
    Camera& GetCamera();
    /// A ray from the camera through a screen point (pixels from the lower-left).
    Ray ScreenPointToRay(Vector2 screen) { return GetCamera().ScreenPointToRay(screen); }

private:
    Camera _camera;
};

} // namespace pr
