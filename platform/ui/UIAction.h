#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace pr {

/// The listeners of an interface event (a click, a value change). Adding returns a token that
/// removes exactly that listener. A raise walks the list as it was when the raise began, so a
/// listener may add or remove listeners, its own included, while it runs.
template <class... Args> class UIAction {
public:
    using Listener = std::function<void(Args...)>;
    using Token = uint64_t;

    Token AddListener(Listener listener) {
        Token token = ++_lastToken;
        auto next = std::make_shared<List>(*_listeners);
        next->push_back({token, std::move(listener)});
        _listeners = std::move(next);
        return token;
    }
    /// Removing an unknown or already removed token does nothing.
    void RemoveListener(Token token) {
        auto next = std::make_shared<List>();
        for (const Entry& entry : *_listeners)
            if (entry.token != token) next->push_back(entry);
        _listeners = std::move(next);
    }
    void RemoveAllListeners() { _listeners = std::make_shared<List>(); }
    size_t ListenerCount() const { return _listeners->size(); }

    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = _listeners;
        for (const Entry& entry : *snapshot)
            entry.listener(args...);
    }

private:
    struct Entry {
        Token token;
        Listener listener;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<const List> _listeners = std::make_shared<List>();
    Token _lastToken = 0;
};

} // namespace pr
