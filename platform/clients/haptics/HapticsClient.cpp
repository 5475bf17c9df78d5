/*
 * Opens at most one controller at construction and plays patterns on it until it first refuses to
 * rumble. From then on, or when none was found, patterns are only journalled, as nothing here
 * searches again.
 */
#include "platform/clients/haptics/HapticsClient.h"

#include "platform/clients/common/Journal.h"
#include "platform/log/Log.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace pr::clients {

HapticsClient::HapticsClient(std::filesystem::path journalFolder, bool useControllers)
    : _journal(std::make_unique<Journal>(std::move(journalFolder), kName)) {
    if (!useControllers) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(
            fmt::format("Haptics: no controller support ({}); patterns go to the journal", SDL_GetError()));
        return;
    }
    _ownsSubsystem = true;
    // Joysticks that SDL does not know as game controllers are skipped. One that fails to open
    // leaves the pointer null, so the search goes on to the next.
    for (int i = 0; i < SDL_NumJoysticks() && !_controller; ++i) {
        if (!SDL_IsGameController(i)) continue;
        _controller = SDL_GameControllerOpen(i);
    }
    if (_controller)
        Log::Info(
            fmt::format("Haptics: playing on the controller \"{}\"", SDL_GameControllerName(_controller)));
}

HapticsClient::~HapticsClient() {
    // The controller has to be closed while its subsystem is still running. The quit is made only
    // to match an initialisation that succeeded.
    if (_controller) SDL_GameControllerClose(_controller);
    if (_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void HapticsClient::PlayPattern(std::string_view patternName, std::span<const float> times,
                                std::span<const float> amplitudes) {
    const bool onController = _controller && Rumble(times, amplitudes);
    _journal->Write("play", {{"pattern", std::string(patternName)}, {"controller", onController}});
}

bool HapticsClient::Rumble(std::span<const float> times, std::span<const float> amplitudes) {
    if (times.empty() || amplitudes.empty()) return false;
    const float strongest = *std::max_element(amplitudes.begin(), amplitudes.end());
    // The last time is taken as the length, so times must ascend. The lower bound turns a single
    // point at 0 into 1 ms, not 0.
    const float length = std::max(times.back(), 0.001f);
    // Both motors get the same strength: times {0, 0.25} with amplitudes {0.2, 0.5} give 0.5 *
    // 65535, rounded to 32768, for 250 ms.
    const auto strength = static_cast<Uint16>(std::lround(std::clamp(strongest, 0.0f, 1.0f) * 0xFFFF));
    const auto milliseconds = static_cast<Uint32>(std::lround(length * 1000.0f));
    if (SDL_GameControllerRumble(_controller, strength, strength, milliseconds) == 0) return true;
    Log::Warning(fmt::format("Haptics: the controller does not rumble ({}); patterns go to the journal",
                             SDL_GetError()));
    // Dropping the controller makes HasController() false and keeps the destructor from closing it
    // twice.
    SDL_GameControllerClose(_controller);
    _controller = nullptr;
    return false;
}

} // namespace pr::clients
