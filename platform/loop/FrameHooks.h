#pragma once

#include "platform/signal/Connection.h"
#include "platform/signal/Signal.h"

#include <array>
#include <functional>

namespace pr {

/// Places in the frame where other modules plug in their work without the loop knowing them.
enum class FrameHook {
    /// First in the frame: pointer input, window events, the main-thread queue.
    InputPoll,
    /// Once per fixed step, after fixed updates, fixed-step tweens and waits: rigid bodies, ropes.
    FixedStep,
    /// After the late updates of the frame.
    AfterUpdate,
    /// Last in the frame, after the end-of-frame work.
    Render,
    /// At shutdown, after every scene is gone; run in reverse order of registration.
    Shutdown,
};

/// One signal per hook. Within a hook, lower `order` runs first, then earlier registration. A
/// failing callback is logged and the others still run; a callback removed while the hook runs
/// does not run again, one added waits for the next run.
class FrameHooks {
public:
    /// Keep the answer in a ScopedConnection to remove the callback when its owner goes.
    Connection Add(FrameHook hook, std::function<void()> callback, int order = 0);
    void Run(FrameHook hook);

private:
    static constexpr std::size_t HookCount = static_cast<std::size_t>(FrameHook::Shutdown) + 1;

    std::array<Signal<>, HookCount> _hooks{Signal<>("a frame hook"), Signal<>("a frame hook"),
                                           Signal<>("a frame hook"), Signal<>("a frame hook"),
                                           Signal<>("a frame hook")};
};

} // namespace pr
