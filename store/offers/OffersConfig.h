#pragma once

#include "store/ProductPurchaseConfig.h"
#include "store/StoreProductConfig.h"

#include <cstdint>
#include <string>
#include <vector>

/// The configuration of one offer trigger: its own products, the pool of product ids it offers
/// and how it picks from it, the level from which it is active, and its cooldown.
struct OffersConfig {
    enum class PoolPickOrderType { None = 0, OneByOne = 1, Random = 2 };

    std::vector<StoreProductConfig> ProductList;
    /// Product ids in pick order; each names a product of the catalogue (checked at load).
    std::vector<std::string> DefaultOffersIdPool;
    PoolPickOrderType DefaultPoolPickOrder = PoolPickOrderType::OneByOne;
    std::int32_t ActivateOffersFromLevelNumber = 0;
    std::int32_t CooldownDurationInMin = 0;

    virtual ~OffersConfig() = default;

    /// The first own product with that id (compared exactly); null when there is none.
    const StoreProductConfig* TryGetProductConfig(const std::string& productId) const;
    void FillWithProducts(std::vector<ProductPurchaseConfig>& products) const;
    const std::vector<std::string>& GetCurrentOffersIdPool() const { return DefaultOffersIdPool; }
    PoolPickOrderType GetCurrentPoolPickOrder() const { return DefaultPoolPickOrder; }
    /// The id after `previousOfferIndex` (one by one, wrapping; -1 gives the first) or a random one;
    /// false for an empty pool or the order None.
    bool TryGetNextOffer(std::int32_t previousOfferIndex, std::string& resultProductId,
                         std::int32_t& resultCurrentOfferIndex) const;
};

struct OffersConfigMainDaily final : OffersConfig {
    std::int32_t DefaultExpireDurationInMin = 120;
    std::int32_t GetExpireDurationInMin() const { return DefaultExpireDurationInMin; }
};

struct OffersConfigMainPermanent final : OffersConfig {};

struct OffersConfigLoseHasLives final : OffersConfig {
    std::int32_t RequiredShowPopupCount = 3;
};

struct OffersConfigLoseNoLives final : OffersConfig {
    std::int32_t RequiredShowPopupCount = 3;
};

struct OffersConfigEnterLevel final : OffersConfig {
    std::int32_t RequiredLevelsInterval = 3;
};
