#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/CameraComponent.h"

/// Where a world point shows on the tutorial canvas: the camera's screen point divided by the
/// canvas scale factor; (0, 0) without a camera or with a scale factor of 0.
inline pr::Vector2 TutorialScreenPoint(pr::CameraComponent* cam, float scale, pr::Vector3 world) {
    if (!cam || scale == 0) return {};
    const pr::Vector3 screen = cam->WorldToScreenPoint(world);
    return pr::Vector2{screen.x, screen.y} / scale;
}
