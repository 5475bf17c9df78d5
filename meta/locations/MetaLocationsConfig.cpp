/*
 * Takes the reward from the per-level table when one is set, else linearly: first 5, increment 2,
 * minimum level 3 make level 6 pay 11.
 */
#include "meta/locations/MetaLocationsConfig.h"

std::int64_t MetaLocationsConfig::GetCurrencyReward(std::int32_t completedLevelNumber) const {
    if (CurrencyRewardPerLevel) return CurrencyRewardPerLevel->GetValueByLevelNumber(completedLevelNumber);
    return std::int64_t{CurrencyRewardFirstLevel} +
           std::int64_t{CurrencyRewardIncrementPerLevel} *
               (std::int64_t{completedLevelNumber} - MinCompletedLevelNumberToAddCurrencyAfterWin);
}
