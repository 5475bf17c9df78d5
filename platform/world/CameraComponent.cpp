/*
 * Copies the transform's pose into the camera on each request, not each frame.
 */
#include "platform/world/CameraComponent.h"

namespace pr {

Camera& CameraComponent::GetCamera() {
    const Transform& transform = GetTransform();
    _camera.SetPosition(transform.Position());
    _camera.SetRotation(transform.Rotation());
    return _camera;
}

} // namespace pr
