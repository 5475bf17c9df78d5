#include "platform/render/CameraComponent.h"

#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"

namespace pr {

Camera& CameraComponent::GetCamera() {
    const Transform& transform = GetTransform();
    _camera.SetPosition(transform.Position());
    _camera.SetRotation(transform.Rotation());
    // Without a render system (logic tests) the last size stays, 540 x 960 at first.
    if (RenderSystem* system = RenderSystem::TryCurrent()) {
        Vector2 size = system->Renderer().Size();
        _camera.SetScreenSize(size.x, size.y);
    }
    return _camera;
}

} // namespace pr
