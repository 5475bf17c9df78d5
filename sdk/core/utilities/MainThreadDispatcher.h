#pragma once

#include "platform/scene/Component.h"

#include <functional>

namespace quendel {

/// Hands callbacks from any thread to the main thread: they run at the start of a later frame,
/// in the order posted, each guarded. The outside clients answer through it.
class MainThreadDispatcher final : public pr::Component {
public:
    /// Thread-safe. Without a running engine the callback is dropped with a warning.
    static void Enqueue(std::function<void()> callback);
    void Post(std::function<void()> callback) const { Enqueue(std::move(callback)); }
};

} // namespace quendel
