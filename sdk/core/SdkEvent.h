#pragma once

#include "platform/threading/ContainedCall.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quendel {

/// An event of the SDK: handlers added get a token that removes exactly them; a raise calls the
/// handlers present when it began, each guarded (one that throws is logged, the others still run).
template <class... Args> class SdkEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Token = uint64_t;

    explicit SdkEvent(std::string name = "SDK event handler") : _name(std::move(name)) {}

    Token Add(Handler handler) {
        auto next = std::make_shared<List>(*_handlers);
        next->push_back({++_lastToken, std::move(handler)});
        _handlers = std::move(next);
        return _lastToken;
    }
    void Remove(Token token) {
        auto next = std::make_shared<List>();
        for (const Entry& entry : *_handlers)
            if (entry.token != token) next->push_back(entry);
        _handlers = std::move(next);
    }
    void Clear() { _handlers = std::make_shared<List>(); }
    bool IsEmpty() const { return _handlers->empty(); }
    size_t Count() const { return _handlers->size(); }

    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = _handlers;
        for (const Entry& entry : *snapshot)
            pr::CallContained([&] { entry.handler(args...); }, _name);
    }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<const List> _handlers = std::make_shared<List>();
    Token _lastToken = 0;
    std::string _name;
};

} // namespace quendel
