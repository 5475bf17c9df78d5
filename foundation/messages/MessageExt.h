/*
 * Forwards registration and sending to the handler list of the message's own type, keeping no
 * state itself.
 */
#pragma once

#include "foundation/messages/MessageManager.h"

#include <utility>

/// The bus operations in the form components and senders use.
class MessageExt final {
public:
    template <class T> static void RegisterHandler(IMessageHandler<T>& handler) {
        MessageManager<T>::Register(handler);
    }
    template <class T> static void UnRegisterHandler(IMessageHandler<T>& handler) {
        MessageManager<T>::UnRegister(handler);
    }
    template <class T> static void DispatchMessage(T&& message) {
        // T deduces as a reference for an lvalue, so it is stripped to name the list; forwarding
        // keeps the value category that selects the Dispatch overload.
        MessageManager<std::remove_cvref_t<T>>::Dispatch(std::forward<T>(message));
    }
};
