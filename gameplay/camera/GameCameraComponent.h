#pragma once

#include "platform/math/Bounds.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/render/CameraComponent.h"

#include <cstdint>

/// The level camera above the board: it frames a box and can hide the layers of pins and ropes.
class GameCameraComponent : public pr::Component {
public:
    GameCameraComponent(pr::Ref<pr::CameraComponent> cam, pr::Bounds bounds)
        : _cam(std::move(cam)), _bounds(bounds) {}

    /// The mask of the layers "Pins" and "Ropes".
    uint32_t RopesMask() const;
    pr::CameraComponent* CameraObject() const { return _cam.Get(); }
    const pr::Bounds& FramedBounds() const { return _bounds; }

    /// Stands the camera above the box's centre, high enough that the box fits the view.
    void Focus(const pr::Bounds& bounds);
    void FocusCamera() { Focus(_bounds); }
    void SetParams(const pr::Bounds& bounds) { _bounds = bounds; }
    /// Shows or hides the pins and ropes.
    void RenderGameRopes(bool isRender);

private:
    pr::Ref<pr::CameraComponent> _cam;
    pr::Bounds _bounds;
};
