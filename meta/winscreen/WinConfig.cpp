/*
 * Works out the coins for a won level, either regular or multiplied by a roulette sector, from the
 * loaded settings.
 */
#include "meta/winscreen/WinConfig.h"

#include "meta/locations/MetaLocationsUtility.h"
#include "platform/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

std::int32_t WinConfig::GetCoinsRegularReward(std::int32_t completedLevelNumber) const {
    if (CoinsRegularReward) return CoinsRegularReward->GetValueByLevelNumber(completedLevelNumber);
    return CoinsRegularRewardValueIfConfigNotSetup;
}

std::int32_t WinConfig::GetRouletteSectorValueInCoins(std::int32_t sectorIndex,
                                                      std::int32_t completedLevelNumber) const {
    // The negative test comes first, since a negative index cast to size_t would become a huge
    // number.
    if (sectorIndex < 0 || static_cast<size_t>(sectorIndex) >= RouletteSectorMultipliers.size()) {
        pr::Log::Error(fmt::format("WinConfig: no roulette sector {}; it pays nothing", sectorIndex));
        return 0;
    }
    const float product = RouletteSectorMultipliers[static_cast<size_t>(sectorIndex)] *
                          static_cast<float>(GetCoinsRegularReward(completedLevelNumber));
    const std::int32_t coins = MetaLocationsUtility::RoundToInt(product);
    // Coins times 2 over 10 counts the fives: 13 coins at 2.5 give 32.5, rounded to 32, then 6.4
    // fives, rounded to 6, so 30 is paid. The 64-bit type lets 5 times the count pass the int
    // limit before the clamp.
    const std::int64_t fives = MetaLocationsUtility::RoundToInt(static_cast<float>(coins) * 2.0f / 10.0f);
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(5 * fives, 0, std::numeric_limits<std::int32_t>::max()));
}
