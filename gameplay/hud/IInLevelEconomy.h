#pragma once

#include "economy/boosters/BoosterEntryConfig.h"

#include <cstdint>
#include <string>
#include <vector>

/// What the in-level interface asks of the economy: the booster list and stock, the level number,
/// and the use and buy requests of the booster bar.
class IInLevelEconomy {
public:
    virtual ~IInLevelEconomy() = default;

    /// The boosters in display order.
    virtual const std::vector<BoosterEntryConfig>& BoostersList() const = 0;
    /// The current level number has reached the booster's first level.
    virtual bool IsBoosterAvailable(const BoosterEntryConfig& config) const = 0;
    virtual std::int32_t GetBoosterCount(const std::string& boosterId) const = 0;
    virtual std::int32_t LevelNumber() const = 0;
    /// Sends the use request when the stock is above 0.
    virtual void RequestUseBooster(const std::string& boosterId) = 0;
    /// Opens the buy popup.
    virtual void RequestAcquireBooster(const std::string& boosterId) = 0;
};
