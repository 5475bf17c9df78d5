#pragma once

#include "economy/app/BoosterCountConfig.h"
#include "platform/clients/billing/BillingClient.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// One store product or offer: a bundle of ad removal, coins, a period of infinite lives and
/// boosters, with its title term, its default price text and its discount.
struct StoreProductConfig {
    std::string ProductId;
    pr::clients::BillingProductType ProductType = pr::clients::BillingProductType::Consumable;
    /// A dollar price such as "$4.99", shown until the store gives its own.
    std::string DefaultPriceString;
    std::string Title;
    std::int32_t Discount = 0;
    bool NoAds = false;
    std::int32_t CoinsCount = 0;
    std::int32_t LivesInfinityInSec = 0;
    std::vector<BoosterCountConfig> Boosters;

    /// Grants the contents through the economy; a restored purchase only its ad removal, the part
    /// that is kept for good. Every grant reports under "shop_" + the id's last part.
    void Acquire(bool isRestored) const;
    /// Writes the no-ads flag into the ads record.
    static void AcquireNoAds();

    bool TryGetCoins(std::int32_t& coins) const;
    bool TryGetInfinityLives(std::int32_t& durationInSec) const;
    bool TryGetDiscount(std::int32_t& discount) const;
    bool TryGetNoAds() const { return NoAds; }
    const std::vector<BoosterCountConfig>& GetBoosters() const { return Boosters; }
    /// The default price without its "$", kept decimal; none when it does not read as a price.
    std::optional<pr::clients::DecimalPrice> GetDefaultPrice() const;
    /// For reports: the default price as a number, 0 when it does not read.
    float GetDefaultPriceAsFloat() const;
};
