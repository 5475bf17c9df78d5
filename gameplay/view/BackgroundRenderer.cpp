/*
 * Projects the four corners of a rectangle to the screen and adds them to the draw list as one
 * quad, sorted by the depth of its centre plus the bias.
 */
#include "gameplay/view/BackgroundRenderer.h"

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/scene/GameObject.h"

void BackgroundRenderer::Render(pr::RenderContext& context) {
    const pr::Transform& transform = GetTransform();
    float hx = _size.x / 2, hz = _size.y / 2;
    // The order matters: the first two corners form the -z edge and pair with the two near colours
    // passed to AddQuad.
    const std::array<pr::Vector3, 4> local{{{-hx, 0, -hz}, {hx, 0, -hz}, {hx, 0, hz}, {-hx, 0, hz}}};
    std::array<pr::Vector2, 4> screen;
    for (size_t i = 0; i < local.size(); ++i) {
        pr::Vector3 world = transform.TransformPoint(local[i]);
        // One corner in front of the near plane drops the whole quad, as nothing is clipped here.
        if (context.camera.DepthOf(world) < context.camera.NearClipPlane()) return;
        pr::Vector3 s = context.camera.WorldToScreenPoint(world);
        screen[i] = {s.x, s.y};
    }
    float depth = context.camera.DepthOf(transform.Position()) + DepthBias();
    context.list.Begin(depth, context.layer).AddQuad(screen, {_nearColor, _nearColor, _farColor, _farColor});
    context.list.End();
}
