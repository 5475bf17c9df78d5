#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace pr {

/// A list of callbacks raised by the solver. Adding returns a token for removal. The list is
/// replaced as a whole on every change, so a raise walks the list as it was when it began and a
/// handler may remove itself (or others) while it runs.
template <typename... Args> class SolverEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token Add(Handler handler) {
        auto next = std::make_shared<List>(_list ? *_list : List{});
        next->emplace_back(++_lastToken, std::move(handler));
        _list = std::move(next);
        return _lastToken;
    }
    /// False when no handler has that token.
    bool Remove(Token token) {
        if (!_list) return false;
        auto next = std::make_shared<List>();
        for (const auto& entry : *_list)
            if (entry.first != token) next->push_back(entry);
        bool removed = next->size() != _list->size();
        _list = std::move(next);
        return removed;
    }
    void Clear() { _list.reset(); }
    std::size_t Count() const { return _list ? _list->size() : 0; }
    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot = _list;
        if (!snapshot) return;
        for (const auto& entry : *snapshot)
            entry.second(args...);
    }

private:
    using List = std::vector<std::pair<Token, Handler>>;
    std::shared_ptr<const List> _list;
    Token _lastToken = 0;
};

} // namespace pr
