#pragma once

#include "foundation/ui/configs/ValueByLevelNumberConfigInt.h"

#include <cstdint>
#include <memory>
#include <vector>

/// The win section of the economy's configuration: the regular coins of a won level and the
/// roulette that multiplies them.
class WinConfig {
public:
    /// When set, the regular coins of each completed level number.
    std::shared_ptr<const ValueByLevelNumberConfigInt> CoinsRegularReward;
    std::int32_t CoinsRegularRewardValueIfConfigNotSetup = 10;
    std::int32_t MinCompletedLevelNumberToShowRoulette = 2;
    std::int32_t MinCompletedLevelNumberToMultiplyPerAds = 3;
    bool IsHideRegularRewardWhenMultiplyIsFree = false;
    std::vector<float> RouletteSectorMultipliers{3, 4, 5, 2};

    std::int32_t GetCoinsRegularReward(std::int32_t completedLevelNumber) const;
    /// The regular coins times the sector's multiplier, rounded half to even and then to the nearest
    /// multiple of 5; 0 (logged) for a sector that does not exist.
    std::int32_t GetRouletteSectorValueInCoins(std::int32_t sectorIndex,
                                               std::int32_t completedLevelNumber) const;
};
