/*
 * Maps each hook to its own signal by using the enum value as array index.
 */
#include "platform/loop/FrameHooks.h"

namespace pr {

Connection FrameHooks::Add(FrameHook hook, std::function<void()> callback, int order) {
    return _hooks[static_cast<std::size_t>(hook)].Connect(std::move(callback), order);
}

void FrameHooks::Run(FrameHook hook) {
    const Signal<>& signal = _hooks[static_cast<std::size_t>(hook)];
    // Reversed so that what registered later, and may depend on earlier services, stops first.
    if (hook == FrameHook::Shutdown) {
        signal.EmitInReverse();
    } else {
        signal.Emit();
    }
}

} // namespace pr
