#pragma once

#include "foundation/messages/IMessage.h"

/// An object that handles messages of type T; one object may handle several types.
template <class T> class IMessageHandler {
    static_assert(IsMessage<T>, "only message types can be handled");

public:
    virtual ~IMessageHandler() = default;
    virtual void Handle(MessageArg<T> message) = 0;
};
