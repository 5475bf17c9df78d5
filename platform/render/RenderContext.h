#pragma once

namespace pr {

class Camera;
class DrawList;
class WorldPainter;

/// What a renderer component draws into for one camera: the camera, that camera's draw list
/// for this frame, and a world painter on both already set to the component's layer.
struct RenderContext {
    const Camera& camera;
    DrawList& list;
    WorldPainter& painter;
    int layer;
};

} // namespace pr
