#pragma once

#include "foundation/messages/IMessage.h"
#include "foundation/messages/IMessageHandler.h"
#include "foundation/utilities/events/Callback.h"
#include "foundation/utilities/events/CopyOnWriteList.h"

#include <memory>
#include <utility>

/// The process-wide handler list of one message type, routed by type alone. A dispatch calls every
/// handler of the list as it was when the dispatch began, in registration order, before it returns;
/// handlers may register, unregister and dispatch freely meanwhile. A handler that throws ends the
/// dispatch: later handlers are not called and the exception reaches the sender.
template <class T> class MessageManager final {
    static_assert(IsMessage<T>, "only message types can be registered for or sent");

public:
    using Function = Callback<void(MessageArg<T>)>;

    static void Register(const Function& callback) { List().Append(Entry{nullptr, nullptr, callback}); }
    /// A binding of `handler`; the handler must unregister before it goes.
    static void Register(IMessageHandler<T>& handler) { List().Append(Entry{&handler, nullptr, {}}); }
    /// A binding that keeps `handler` alive while it is registered.
    static void Register(std::shared_ptr<IMessageHandler<T>> handler) {
        IMessageHandler<T>* target = handler.get();
        if (target) List().Append(Entry{target, std::move(handler), {}});
    }

    /// Removes the last entry equal to `callback`; nothing when there is none.
    static void UnRegister(const Function& callback) {
        List().RemoveLast([&](const Entry& entry) { return !entry.Handler && entry.Method == callback; });
    }
    /// Removes the last binding of `handler`; nothing when there is none.
    static void UnRegister(IMessageHandler<T>& handler) {
        List().RemoveLast([&](const Entry& entry) { return entry.Handler == &handler; });
    }

    static void Dispatch(const T& message) requires(!IsSharedMessage<T>) {
        auto entries = List().Current();
        if (!entries) return;
        for (const Entry& entry : *entries)
            entry.Call(T(message));
    }

    static void Dispatch(T& message) requires IsSharedMessage<T> {
        auto entries = List().Current();
        if (!entries) return;
        for (const Entry& entry : *entries)
            entry.Call(message);
    }
    static void Dispatch(T&& message) requires IsSharedMessage<T> {
        T& shared = message;
        Dispatch(shared);
    }

private:
    struct Entry {
        IMessageHandler<T>* Handler;
        std::shared_ptr<IMessageHandler<T>> KeepAlive;
        Function Method;

        void Call(MessageArg<T> message) const {
            if (Handler) {
                Handler->Handle(std::forward<MessageArg<T>>(message));
            } else {
                Method(std::forward<MessageArg<T>>(message));
            }
        }
    };

    static CopyOnWriteList<Entry>& List() {
        static CopyOnWriteList<Entry> list;
        return list;
    }
};
