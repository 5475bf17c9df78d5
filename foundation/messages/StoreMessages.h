#pragma once

#include "foundation/messages/IMessage.h"

#include <string>

/// A purchase the player started in this run completed and was granted.
struct MessagePurchaseCompletedSuccessfully : ISharedMessage {
    std::string ProductId;
    std::string PurchasePlace;
};
