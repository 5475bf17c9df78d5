#pragma once

#include "store/PurchaseResultMessageType.h"

#include <string>

/// The store's interface texts: the localisation terms of the purchase result messages.
struct UIStoreConfig {
    std::string LocalizedPurchaseSuccess = "message_purchase_success";
    std::string LocalizedPurchaseFailed = "message_purchase_failed";
    std::string LocalizedNoInternet = "message_no_internet";

    /// The message in the current language; empty for a type without one.
    std::string GetPopupMessage(PurchaseResultMessageType messageType) const;
};
