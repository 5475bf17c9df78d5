/*
 * Maps viewport, world and screen points to positions around a canvas's centre. World and screen
 * points are first brought to viewport form, where 0 to 1 spans the view, and then share one
 * conversion; the interface-camera variant is handed to CameraUtils instead.
 */
#include "foundation/utilities/layout/CanvasPositioningExtensions.h"

#include "foundation/utilities/utils/CameraUtils.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

pr::Vector3 CanvasPositioningExtensions::ViewportToCanvasPosition(const pr::Canvas& canvas,
                                                                  const pr::Vector3& viewport) {
    const pr::RectTransform* rect = canvas.GetRectTransform();
    // Without a rectangle the size is zero, so every finite point maps to the centre.
    const pr::Vector2 size = rect ? rect->SizeDelta() : pr::Vector2{};
    // On an 800 x 600 canvas the viewport point (0.75, 0.5) becomes (200, 0, 0). The incoming z is
    // dropped.
    return {(viewport.x - 0.5f) * size.x, (viewport.y - 0.5f) * size.y, 0};
}

pr::Vector3 CanvasPositioningExtensions::WorldToCanvasPosition(const pr::Canvas& canvas,
                                                               const pr::Vector3& world,
                                                               const pr::Camera& camera) {
    return ViewportToCanvasPosition(canvas, camera.WorldToViewportPoint(world));
}

pr::Vector3 CanvasPositioningExtensions::ScreenToCanvasPosition(const pr::Canvas& canvas,
                                                                const pr::Vector2& screen,
                                                                const pr::Vector2& screenSize) {
    // Both screen sizes must be non-zero. Pixel 480 of 1920 gives 0.25, a quarter of the canvas
    // width left of the centre.
    return ViewportToCanvasPosition(canvas, {screen.x / screenSize.x, screen.y / screenSize.y, 0});
}

pr::Vector2 CanvasPositioningExtensions::GetWorldUIPosition(const pr::Vector3& world,
                                                            const pr::Transform& parent,
                                                            const pr::Camera& uiCamera,
                                                            const pr::Camera& worldCamera) {
    return Utils::CameraUtils::GetWorldUIPosition(world, parent, uiCamera, worldCamera);
}
