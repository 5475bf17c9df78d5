/*
 * Places the level camera over a box and switches the pin and rope layers in its culling mask;
 * without a live camera both do nothing.
 */
#include "gameplay/camera/GameCameraComponent.h"

#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"

#include <algorithm>
#include <cmath>

uint32_t GameCameraComponent::RopesMask() const { return pr::Layers::GetMask({"Pins", "Ropes"}); }

void GameCameraComponent::Focus(const pr::Bounds& bounds) {
    pr::CameraComponent* cam = _cam.Get();
    if (!cam) return;
    pr::Camera& camera = cam->GetCamera();
    float fov = camera.FieldOfView();
    float aspect = camera.Aspect();
    // The horizontal half-angle is taken as the vertical one widened by the aspect.
    float h1 = bounds.extents.x / std::tan(fov * aspect / 2 * pr::Mathf::Deg2Rad);
    // The larger height wins so that both sides fit. With a field of view of 60, aspect 0.5 and
    // extents 3 by 5, h1 is about 11.2 and h2 about 8.7, so the camera rises 11.2.
    float h2 = bounds.extents.z / std::tan(fov / 2 * pr::Mathf::Deg2Rad);
    cam->GetTransform().SetPosition({bounds.center.x, bounds.center.y + std::max(h1, h2), bounds.center.z});
}

void GameCameraComponent::RenderGameRopes(bool isRender) {
    pr::CameraComponent* cam = _cam.Get();
    if (!cam) return;
    pr::Camera& camera = cam->GetCamera();
    uint32_t mask = camera.CullingMask();
    camera.SetCullingMask(isRender ? mask | RopesMask() : mask & ~RopesMask());
}
