#pragma once

#include "foundation/utilities/events/Callback.h"
#include "foundation/utilities/events/CopyOnWriteList.h"

/// A multicast callback list: `Add` appends, `Remove` takes out the last equal callback, `Invoke`
/// calls the callbacks of the list as it was when the raise began, in the order they were added.
template <class... Args> class Event {
public:
    using Handler = Callback<void(Args...)>;

    void Add(const Handler& handler) { _handlers.Append(handler); }
    void Remove(const Handler& handler) {
        _handlers.RemoveLast([&](const Handler& entry) { return entry == handler; });
    }
    void Clear() { _handlers.Clear(); }
    bool IsEmpty() const {
        auto handlers = _handlers.Current();
        return !handlers || handlers->empty();
    }

    void Invoke(Args... args) const {
        auto handlers = _handlers.Current();
        if (!handlers) return;
        for (const Handler& handler : *handlers)
            handler(args...);
    }

private:
    CopyOnWriteList<Handler> _handlers;
};
