/*
 * Draws the world from the engine's render hook and shows the result from a later callback of the
 * same hook. DrawWorld collects cameras and renderers afresh, opens the frame and lets each camera
 * in turn refill the shared view and draw list. Present goes on only if a frame was opened: it
 * hands the renderer to the listeners and ends the frame. The open-frame flag ties the two
 * together, so a frame refused by the filter passes through both without touching the renderer.
 */
#include "platform/render/RenderSystem.h"

#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/render/CameraComponent.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RendererComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

namespace pr {

namespace {
RenderSystem* g_current = nullptr;

bool CoversScreen(const Rect& pixels, Vector2 screen) {
    return pixels.x <= 0 && pixels.y <= 0 && pixels.x + pixels.width >= screen.x &&
           pixels.y + pixels.height >= screen.y;
}
} // namespace

RenderSystem::RenderSystem(Engine& engine, IRenderer& renderer) : _engine(&engine), _renderer(renderer) {
    // Checked before any hook is added, so a refused second instance leaves no callback behind and
    // the first one stays current.
    if (g_current) throw std::logic_error("a render system is already running");
    g_current = this;
    FrameHooks& hooks = engine.Hooks();
    _worldHook = hooks.Add(
        FrameHook::Render, [this] { DrawWorld(); }, kWorldHookOrder);
    _presentHook = hooks.Add(
        FrameHook::Render, [this] { Present(); }, kPresentHookOrder);
    // The engine's scenes are gone at its shutdown; from then on nothing is collected from it.
    _shutdownHook = hooks.Add(FrameHook::Shutdown, [this] { Detach(); });
}

RenderSystem::~RenderSystem() {
    if (g_current == this) g_current = nullptr;
}

RenderSystem& RenderSystem::Current() {
    if (!g_current) throw std::logic_error("no render system is running");
    return *g_current;
}

RenderSystem* RenderSystem::TryCurrent() { return g_current; }

// Drops the engine together with the raw component pointers taken from its scenes, which could
// dangle afterwards. A later DrawWorld finds no cameras and opens its frame with the system's own
// background colour.
void RenderSystem::Detach() {
    _engine = nullptr;
    _cameras.clear();
    _renderers.clear();
}

void RenderSystem::Collect() {
    _cameras.clear();
    _renderers.clear();
    if (!_engine) return;
    SceneManager& scenes = _engine->Scenes();
    for (size_t s = 0; s < scenes.SceneCount(); ++s) {
        Scene& scene = scenes.GetSceneAt(s);
        if (!scene.IsLoaded()) continue;
        for (size_t r = 0; r < scene.RootCount(); ++r)
            CollectObject(scene.GetRoot(r));
    }
    // Stable, so cameras of equal depth keep the order of the scene.
    std::stable_sort(
        _cameras.begin(), _cameras.end(),
        [](const CameraComponent* a, const CameraComponent* b) { return a->Depth() < b->Depth(); });
}

void RenderSystem::CollectObject(GameObject& object) {
    // An inactive object ends the walk here, so its children are skipped with it. Parents come
    // before children, which is the order equal-depth cameras keep.
    if (!object.ActiveInHierarchy()) return;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        if (!component.IsActiveAndEnabled()) continue;
        if (auto* renderer = dynamic_cast<RendererComponent*>(&component))
            _renderers.push_back(renderer);
        else if (auto* camera = dynamic_cast<CameraComponent*>(&component))
            _cameras.push_back(camera);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i)
        CollectObject(object.GetChild(i));
}

void RenderSystem::DrawWorld() {
    if (_shouldDraw && !_shouldDraw()) return;
    Collect();
    _stats = FrameStats{static_cast<int>(_cameras.size()), 0, 0};
    // When the lowest-depth camera clears, its colour opens the frame, and DrawCamera can then
    // skip a fill of its own if that camera covers the screen.
    bool firstClears = !_cameras.empty() && _cameras.front()->ClearsBackground();
    _renderer.BeginFrame(firstClears ? _cameras.front()->BackgroundColor() : _background);
    _frameOpen = true;
    for (size_t i = 0; i < _cameras.size(); ++i)
        DrawCamera(*_cameras[i], i == 0 && firstClears);
}

void RenderSystem::DrawCamera(CameraComponent& camera, bool alreadyCleared) {
    _view = camera.GetCamera();
    Rect pixels = _view.PixelRect();
    bool whole = CoversScreen(pixels, _renderer.Size());
    if (!whole) _renderer.SetClipRect(pixels);
    // A second full-screen camera that clears does fill here, over the first one's picture. A
    // first camera on the left half of an 800-wide screen also fills, since 400 < 800 makes
    // `whole` false.
    if (camera.ClearsBackground() && !(alreadyCleared && whole))
        _screenPainter.FillRect(pixels, _view.BackgroundColor());
    _list.Clear();
    for (RendererComponent* renderer : _renderers) {
        int layer = renderer->GetGameObject().Layer();
        if (_view.IsLayerVisible(layer)) RenderOne(*renderer, layer);
    }
    _stats.items += _list.Count();
    _list.Draw(_renderer, _view.CullingMask());
    if (!whole) _renderer.SetClipRect(std::nullopt);
}

void RenderSystem::RenderOne(RendererComponent& renderer, int layer) {
    _painter.SetLayer(layer);
    RenderContext context{_view, _list, _painter, layer};
    ++_stats.renderers;
    try {
        renderer.Render(context);
    } catch (const std::exception& e) {
        // Once per renderer: a broken one would otherwise fill the log every frame.
        if (_failedRenderers.insert(renderer.InstanceId()).second)
            Log::Error("Drawing \"" + renderer.GetGameObject().Name() + "\" failed: " + e.what());
    }
    _list.End();
}

void RenderSystem::Present() {
    if (!_frameOpen) return;
    _frameOpen = false;
    ++_notifying;
    // Those added meanwhile wait for the next frame; those removed meanwhile do not run.
    size_t count = _frameDrawn.size();
    for (size_t i = 0; i < count; ++i) {
        if (_frameDrawn[i].removed) continue;
        // Called through a copy, since a listener that adds another can make the vector move its
        // elements while it runs.
        auto listener = _frameDrawn[i].listener;
        try {
            listener(_renderer);
        } catch (const std::exception& e) {
            Log::Error(std::string("A frame-drawn listener failed: ") + e.what());
        }
    }
    // Entries are erased only when no notification is running, which keeps the indices of the loop
    // above steady.
    if (--_notifying == 0) std::erase_if(_frameDrawn, [](const FrameDrawnListener& l) { return l.removed; });
    _renderer.EndFrame();
}

RenderSystem::ListenerId RenderSystem::AddFrameDrawnListener(std::function<void(IRenderer&)> listener) {
    ListenerId id = _nextListenerId++;
    _frameDrawn.push_back(FrameDrawnListener{id, std::move(listener)});
    return id;
}

void RenderSystem::RemoveFrameDrawnListener(ListenerId id) {
    // During a notification the entry is just marked and Present erases it; otherwise it goes at
    // once. An unknown id changes nothing.
    for (FrameDrawnListener& l : _frameDrawn)
        if (l.id == id) l.removed = true;
    if (_notifying == 0) std::erase_if(_frameDrawn, [](const FrameDrawnListener& l) { return l.removed; });
}

} // namespace pr
