/*
 * Drains the SDL queue until it is empty and turns the events of interest into Inject calls on the
 * `PointerInput`, in the order SDL hands them out. `Pump` loops, `OnEvent` picks by event type,
 * and mouse positions pass through `ToScreen` on the way. Other events are dropped, and nothing is
 * kept between calls.
 */
#include "platform/input/SdlEventPump.h"

#include "platform/input/PointerInput.h"

#include <SDL.h>

namespace pr::SdlEventPump {
namespace {

// Window coordinates count rows from the top in window units; the renderer may have more pixels.
Vector2 ToScreen(Uint32 windowId, int x, int y) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (window == nullptr) return {static_cast<float>(x), static_cast<float>(y)};
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    int ow = ww, oh = wh;
    // Without a renderer the output size stays equal to the window size, so the scale is 1.
    if (SDL_Renderer* renderer = SDL_GetRenderer(window)) SDL_GetRendererOutputSize(renderer, &ow, &oh);
    float sx = ww > 0 ? static_cast<float>(ow) / ww : 1.0f, sy = wh > 0 ? static_cast<float>(oh) / wh : 1.0f;
    // The half aims at the middle of the window unit, and subtracting from the output height makes
    // y grow upward. With an 800x600 window and a 1600x1200 output, (0, 0) becomes (1, 1199).
    return {(x + 0.5f) * sx, oh - (y + 0.5f) * sy};
}

void OnWindowEvent(const SDL_WindowEvent& e, PointerInput& input) {
    switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE:
        input.InjectWindowClose();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        input.InjectFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        input.InjectFocus(false);
        break;
    default:
        break;
    }
}

// Only the left button is the pointer.
void OnButton(const SDL_MouseButtonEvent& e, PointerInput& input) {
    if (e.button != SDL_BUTTON_LEFT) return;
    Vector2 at = ToScreen(e.windowID, e.x, e.y);
    // `OnEvent` sends only button-down and button-up here, so whatever is not a press is a
    // release.
    if (e.type == SDL_MOUSEBUTTONDOWN)
        input.InjectPress(at);
    else
        input.InjectRelease(at);
}

void OnEvent(const SDL_Event& e, PointerInput& input) {
    switch (e.type) {
    case SDL_QUIT:
        // SDL also queues this after the last window's close event, so closing one window can
        // inject the close twice.
        input.InjectWindowClose();
        break;
    case SDL_WINDOWEVENT:
        OnWindowEvent(e.window, input);
        break;
    case SDL_KEYDOWN:
        // `KMOD_CTRL` covers both Ctrl keys.
        if (e.key.keysym.sym == SDLK_q && (e.key.keysym.mod & KMOD_CTRL) != 0) input.InjectQuitRequest();
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        OnButton(e.button, input);
        break;
    case SDL_MOUSEMOTION:
        input.InjectMove(ToScreen(e.motion.windowID, e.motion.x, e.motion.y));
        break;
    default:
        break;
    }
}

} // namespace

void Pump(PointerInput& input) {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0)
        OnEvent(e, input);
}

} // namespace pr::SdlEventPump
