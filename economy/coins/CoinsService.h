#pragma once

#include "economy/app/EconomicsConfig.h"
#include "foundation/app/IService.h"
#include "foundation/utilities/events/Event.h"

#include <cstdint>

class SaveLoadService;
class SaveModelCoins;

/// The player's coin wallet, kept in the coins record. Coins never go below 0 and sums saturate at
/// the 32-bit maximum.
class CoinsService final : public IService {
public:
    CoinsService() = default;
    CoinsService(const CoinsService&) = delete;
    CoinsService& operator=(const CoinsService&) = delete;

    /// Finds the coins record; a first start gets the configured initial coins, a negative saved count
    /// reads as 0. `saves` and `config` must outlive the service (until `UnLoad`).
    void Load(SaveLoadService& saves, const EconomicsConfig& config);
    void UnLoad();

    std::int32_t Coins() const;
    void SetCoins(std::int64_t value);
    /// Adds `value` (a negative one takes, never below 0); answers the coins before.
    std::int32_t AddCoins(std::int64_t value);
    /// Takes `value` when the wallet holds it and answers true; otherwise takes nothing, opens the
    /// store when `isOpenStoreIfNotEnough`, and answers false. A negative price is refused.
    bool TrySpendCoins(std::int64_t value, std::int32_t& coinsBeforeSpend, bool isOpenStoreIfNotEnough);

    /// Raised with the new count after every change.
    Event<std::int32_t> EventCoinsUpdated;

private:
    void OnCoinsChanged();

    SaveModelCoins* _cachedSaveModelCoins = nullptr;
};
