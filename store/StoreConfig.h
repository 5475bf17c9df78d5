#pragma once

#include "store/ProductPurchaseConfig.h"
#include "store/StoreGroupConfig.h"
#include "store/offers/OffersConfig.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// The store's catalogue, a section of the economy's configuration: the store groups and the five
/// offer triggers' configurations, which hold further products.
struct StoreConfig {
    std::vector<StoreGroupConfig> GroupList;
    std::int32_t BlockOffersAfterPurchaseDurationInMin = 2880;
    ::OffersConfigMainDaily OffersConfigMainDaily;
    ::OffersConfigMainPermanent OffersConfigMainPermanent;
    ::OffersConfigLoseHasLives OffersConfigLoseHasLives;
    ::OffersConfigLoseNoLives OffersConfigLoseNoLives;
    ::OffersConfigEnterLevel OffersConfigEnterLevel;

    /// The five offer configurations: daily, permanent, lose with lives, lose without, enter level.
    std::array<const OffersConfig*, 5> OffersConfigs() const;
    /// The first group product with the id, else the first of the offers' own products; null for none.
    const StoreProductConfig* GetProductConfig(const std::string& productId) const;
    /// Every group product in order, then every offer product; repeated ids stay.
    std::vector<ProductPurchaseConfig> GetProductPurchaseList() const;
};
