#include "app/AppDisplay.h"

#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

#include <SDL.h>

#include <string_view>

namespace pr {

namespace {
/// SDL falls back to a video driver without a screen when there is no display; a window there
/// would show nobody anything, so it counts as no window unless that driver was asked for.
bool IsUnaskedDisplaylessDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) return false;
    std::string_view name = driver;
    if (name != "offscreen" && name != "dummy") return false;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return asked == nullptr || name != asked;
}
} // namespace

std::unique_ptr<AppDisplay> AppDisplay::Open(Engine& engine, bool headless) {
    std::unique_ptr<SdlRenderer> renderer;
    if (headless) {
        renderer = SdlRenderer::CreateOffscreen(kWidth, kHeight);
    } else {
        SdlRenderer::WindowOptions window;
        window.width = kWidth;
        window.height = kHeight;
        renderer = SdlRenderer::OpenWindow(window);
        if (renderer && IsUnaskedDisplaylessDriver()) {
            Log::Error(std::string("No display: SDL fell back to its \"") + SDL_GetCurrentVideoDriver() +
                       "\" video driver");
            renderer.reset();
        }
    }
    if (!renderer) return nullptr;
    return std::unique_ptr<AppDisplay>(new AppDisplay(engine, std::move(renderer)));
}

AppDisplay::AppDisplay(Engine& engine, std::unique_ptr<SdlRenderer> renderer)
    : _engine(engine), _renderer(std::move(renderer)) {
    _render.emplace(engine, *_renderer);
    _ui.emplace(engine);
    _ui->SetScreenSize(_renderer->Size());
    _uiRenderer.emplace(*_renderer);
    _uiRenderer->AttachTo(*_ui);
    _ui->UsePointer(_pointer);
    _pointer.SetReadsSystemEvents(!_renderer->IsOffscreen());
    // Before the interface reads the pointer in the same hook.
    _inputHook = engine.Hooks().Add(
        FrameHook::InputPoll, [this] { PollInput(); }, UISystem::kInputHookOrder - 1);
}

AppDisplay::~AppDisplay() {
    _inputHook.Disconnect();
    _ui.reset();
    _uiRenderer.reset();
    _render.reset();
}

void AppDisplay::PollInput() {
    _pointer.Poll();
    if (_pointer.ShouldQuit()) _engine.RequestQuit();
}

} // namespace pr
