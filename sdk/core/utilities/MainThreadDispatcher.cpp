/*
 * Moves each callback into the current engine's main-thread queue; without an engine there is no
 * queue to keep it for later, so it is lost.
 */
#include "sdk/core/utilities/MainThreadDispatcher.h"

#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace quendel {

void MainThreadDispatcher::Enqueue(std::function<void()> callback) {
    if (pr::Engine* engine = pr::Engine::TryCurrent()) {
        engine->MainThread().Post(std::move(callback));
        return;
    }
    pr::Log::Warning("Quendel:W: A callback for the main thread came when no engine runs; it is dropped");
}

} // namespace quendel
