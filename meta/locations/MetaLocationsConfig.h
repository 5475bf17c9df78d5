#pragma once

#include "foundation/ui/configs/ValueByLevelNumberConfigInt.h"
#include "meta/locations/MetaLocationsListConfig.h"

#include <cstdint>
#include <memory>

/// The meta section of the economy's configuration: what a won level pays in meta currency, when
/// the meta map opens, and its locations.
class MetaLocationsConfig {
public:
    std::int32_t MinCompletedLevelNumberToAddCurrencyAfterWin = 1;
    std::int32_t MinCurrencyCountToShowNotificator = 0;
    /// When set, the reward of each level number; otherwise first level plus increment per level.
    std::shared_ptr<const ValueByLevelNumberConfigInt> CurrencyRewardPerLevel;
    std::int32_t CurrencyRewardFirstLevel = 1;
    std::int32_t CurrencyRewardIncrementPerLevel = 0;
    std::int32_t MetaUnlocksFromLevelNumber = 0;
    MetaLocationsListConfig LocationListConfig;

    /// The meta currency earned by completing that level (in 64 bits, so a far level cannot wrap).
    std::int64_t GetCurrencyReward(std::int32_t completedLevelNumber) const;

    void Setup() { LocationListConfig.Setup(); }
    const MetaLocationEntryConfig* GetLocationConfig(std::int32_t index) const {
        return LocationListConfig.GetLocationConfig(index);
    }
    void ClampIndex(std::int32_t& index, bool& isMaxIndex, bool& isGreaterThanMaxBeforeClamp) const {
        LocationListConfig.ClampIndex(index, isMaxIndex, isGreaterThanMaxBeforeClamp);
    }
    bool CanSpendCurrencyToBuild(std::int32_t currency, std::int32_t locationIndex, std::int32_t filledCost,
                                 std::int32_t& buildingsCount, std::int32_t& lastBuildingIndex) const {
        return LocationListConfig.CanSpendCurrencyToBuild(currency, locationIndex, filledCost, buildingsCount,
                                                          lastBuildingIndex);
    }
};
