#pragma once

#include "platform/loop/FrameHooks.h"
#include "platform/math/Color.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/IRenderer.h"
#include "platform/render/Painter.h"
#include "platform/render/WorldPainter.h"
#include "platform/signal/ScopedConnection.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace pr {

class CameraComponent;
class Engine;
class GameObject;
class RendererComponent;

/// The world's drawing in the frame loop's render hook. Each frame it collects the cameras and
/// renderer components that are active and enabled in the loaded scenes, opens the frame, and
/// draws through each camera (lowest depth first) the renderers on the layers the camera shows,
/// farthest first. Other drawing (the interface) goes between `DrawWorld` and `Present` by hook
/// order; frame-drawn listeners (screenshots) see the finished picture just before it is shown.
/// One exists at a time (Current()).
class RenderSystem {
public:
    /// Hook orders in the render hook: the world first, the picture shown last.
    static constexpr int kWorldHookOrder = 0;
    static constexpr int kPresentHookOrder = 1000000;

    RenderSystem(Engine& engine, IRenderer& renderer);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    /// The live render system; throws std::logic_error when there is none.
    static RenderSystem& Current();
    static RenderSystem* TryCurrent();

    IRenderer& Renderer() { return _renderer; }
    /// The colour of the frame when no camera clears it.
    const Color& BackgroundColor() const { return _background; }
    void SetBackgroundColor(const Color& color) { _background = color; }

    /// Draws only the frames for which `shouldDraw` answers true (none: every frame), so a run
    /// that nobody looks at spends nothing on pictures; a frame not drawn is not shown and calls
    /// no frame-drawn listener.
    void SetFrameFilter(std::function<bool()> shouldDraw) { _shouldDraw = std::move(shouldDraw); }
    /// Whether the frame under way is being drawn (from `DrawWorld` until `Present`).
    bool IsDrawingFrame() const { return _frameOpen; }

    /// Opens the frame and draws the world through every camera.
    void DrawWorld();
    /// Hands the finished picture to the frame-drawn listeners, then shows it.
    void Present();

    using ListenerId = uint64_t;
    /// Runs after all drawing of a frame, before it is shown (a window's picture is only readable then).
    ListenerId AddFrameDrawnListener(std::function<void(IRenderer&)> listener);
    void RemoveFrameDrawnListener(ListenerId id);

    /// What the last frame drew.
    struct FrameStats {
        int cameras = 0;
        int renderers = 0;
        size_t items = 0;
    };
    const FrameStats& LastFrame() const { return _stats; }

private:
    struct FrameDrawnListener {
        ListenerId id;
        std::function<void(IRenderer&)> listener;
        bool removed = false;
    };

    void Collect();
    void CollectObject(GameObject& object);
    void DrawCamera(CameraComponent& camera, bool alreadyCleared);
    void RenderOne(RendererComponent& renderer, int layer);
    void Detach();

    Engine* _engine;
    IRenderer& _renderer;
    ScopedConnection _worldHook;
    ScopedConnection _presentHook;
    ScopedConnection _shutdownHook;
    Color _background = Color::Black();
    std::vector<CameraComponent*> _cameras;
    std::vector<RendererComponent*> _renderers;
    Camera _view;
    DrawList _list;
    WorldPainter _painter{_view, _list};
    Painter _screenPainter{_renderer};
    std::vector<FrameDrawnListener> _frameDrawn;
    ListenerId _nextListenerId = 1;
    int _notifying = 0;
    std::set<uint64_t> _failedRenderers;
    FrameStats _stats;
    bool _frameOpen = false;
    std::function<bool()> _shouldDraw;
};

} // namespace pr
