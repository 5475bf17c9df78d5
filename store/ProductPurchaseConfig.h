#pragma once

#include "platform/clients/billing/BillingClient.h"

#include <string>

/// One entry of the list the store hands the purchase side.
struct ProductPurchaseConfig {
    std::string ProductId;
    pr::clients::BillingProductType ProductType = pr::clients::BillingProductType::Consumable;
};
