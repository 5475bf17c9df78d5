#pragma once

#include "economy/app/BoosterCountConfig.h"

#include <cstdint>
#include <string_view>
#include <vector>

/// A reward bundle: coins, seconds of infinite lives and booster grants. The meta map, the win
/// streak and the interstitial rewards grant it through `Acquire`.
class RewardConfig {
public:
    RewardConfig() = default;
    RewardConfig(std::int32_t coinsCount, std::int32_t livesInfinityInSec,
                 std::vector<BoosterCountConfig> boosters = {})
        : _coinsCount(coinsCount), _livesInfinityInSec(livesInfinityInSec), _boosters(std::move(boosters)) {}

    /// Grants the coins and the infinite lives when above 0, then every booster entry in order, each
    /// reported with `analyticsPlacement`.
    void Acquire(std::string_view analyticsPlacement) const;

    /// `coins` is given out in any case; true when above 0.
    bool TryGetCoins(std::int32_t& coins) const;
    bool TryGetInfinityLives(std::int32_t& durationInSec) const;
    /// The first booster entry; false (and `booster` left as it was) when there is none.
    bool TryGetFirstBooster(BoosterCountConfig& booster) const;
    const std::vector<BoosterCountConfig>& GetBoosters() const { return _boosters; }

    bool operator==(const RewardConfig&) const = default;

private:
    std::int32_t _coinsCount = 0;
    std::int32_t _livesInfinityInSec = 0;
    std::vector<BoosterCountConfig> _boosters;
};
