#pragma once

#include <cstdint>
#include <functional>
#include <vector>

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

/// Lists of plain callbacks per hook. Within a hook, lower `order` runs first, then earlier
/// registration. A failing callback is logged and the others still run.
class FrameHooks {
public:
    using Id = uint64_t;

    Id Add(FrameHook hook, std::function<void()> callback, int order = 0);
    /// Safe from inside a callback; the removed callback does not run again.
    void Remove(Id id);
    void Run(FrameHook hook);

private:
    struct Entry {
        Id id;
        FrameHook hook;
        int order;
        std::function<void()> callback;
        bool removed = false;
    };

    void MergeAdded();

    std::vector<Entry> _entries;
    std::vector<Entry> _added;
    Id _nextId = 1;
    int _running = 0;
};

} // namespace pr
