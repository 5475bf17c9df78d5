#pragma once

#include "foundation/utilities/events/Callback.h"
#include "platform/signal/ScopedConnection.h"
#include "sdk/core/SdkEvent.h"

#include <utility>
#include <vector>

/// Subscribes the game's callbacks to one of the SDK's events and takes them off again by
/// equality, as the game's events do: the SDK's events answer a subscription, not an equal entry.
template <class... Args> class SdkEventBridge {
public:
    using GameCallback = Callback<void(Args...)>;

    /// The event must outlive this bridge or be cleared first (the SDK's facades' events are static).
    explicit SdkEventBridge(quendel::SdkEvent<Args...>& event) : _event(&event) {}

    void Add(const GameCallback& callback) {
        pr::ScopedConnection connection = _event->Add([callback](Args... args) { callback(args...); });
        _entries.emplace_back(callback, std::move(connection));
    }
    /// Takes off the last equal callback; an absent one changes nothing.
    void Remove(const GameCallback& callback) {
        for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry)
            if (entry->first == callback) {
                _entries.erase(std::next(entry).base());
                return;
            }
    }

private:
    quendel::SdkEvent<Args...>* _event;
    std::vector<std::pair<GameCallback, pr::ScopedConnection>> _entries;
};
