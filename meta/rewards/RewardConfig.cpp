/*
 * Pays out a reward bundle through EconomicsUtility and answers questions about its parts without
 * granting anything.
 */
#include "meta/rewards/RewardConfig.h"

#include "economy/app/EconomicsUtility.h"

void RewardConfig::Acquire(std::string_view analyticsPlacement) const {
    if (_coinsCount > 0) EconomicsUtility::EarnCoins(_coinsCount, analyticsPlacement);
    if (_livesInfinityInSec > 0) EconomicsUtility::EarnLivesInfinity(_livesInfinityInSec, analyticsPlacement);
    // An entry of no boosters grants nothing and is not reported as an earn.
    std::vector<BoosterCountConfig> boosters;
    // Keeps the entries in order while dropping empty ones: counts 2, 0, 1 are passed on as 2, 1.
    // The call below is made even if nothing is left.
    for (const BoosterCountConfig& entry : _boosters)
        if (entry.Count > 0) boosters.push_back(entry);
    EconomicsUtility::EarnBoosters(boosters, analyticsPlacement);
}

bool RewardConfig::TryGetCoins(std::int32_t& coins) const {
    coins = _coinsCount;
    return _coinsCount > 0;
}

bool RewardConfig::TryGetInfinityLives(std::int32_t& durationInSec) const {
    durationInSec = _livesInfinityInSec;
    return _livesInfinityInSec > 0;
}

// Looks at position, not at Count, so it can return an entry that Acquire would leave out.
bool RewardConfig::TryGetFirstBooster(BoosterCountConfig& booster) const {
    if (_boosters.empty()) return false;
    booster = _boosters.front();
    return true;
}
