#pragma once

#include "platform/input/PointerInput.h"
#include "platform/loop/FrameHooks.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/signal/ScopedConnection.h"
#include "platform/ui/UIRenderer.h"
#include "platform/ui/UISystem.h"

#include <memory>
#include <optional>

namespace pr {

class Engine;

/// What the player sees and touches: a portrait window (or, headless, the offscreen surface),
/// the world's drawing on it with the interface over it, and the pointer (which also drives the
/// interface) with the window's quit requests (closing the window, Ctrl+Q), which end the run
/// after the current frame.
class AppDisplay {
public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    /// Null (and logged) when the window or surface cannot be made, e.g. without a display.
    static std::unique_ptr<AppDisplay> Open(Engine& engine, bool headless);
    ~AppDisplay();
    AppDisplay(const AppDisplay&) = delete;
    AppDisplay& operator=(const AppDisplay&) = delete;

    IRenderer& Renderer() { return *_renderer; }
    RenderSystem& Render() { return *_render; }
    PointerInput& Pointer() { return _pointer; }
    UISystem& Interface() { return *_ui; }

private:
    AppDisplay(Engine& engine, std::unique_ptr<SdlRenderer> renderer);
    void PollInput();

    Engine& _engine;
    std::unique_ptr<SdlRenderer> _renderer;
    std::optional<RenderSystem> _render;
    std::optional<UISystem> _ui;
    std::optional<UIRenderer> _uiRenderer;
    PointerInput _pointer;
    ScopedConnection _inputHook;
};

} // namespace pr
