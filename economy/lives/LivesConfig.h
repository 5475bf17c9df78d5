#pragma once

#include <cstdint>

/// The lives section of the economy's configuration.
struct LivesConfig {
    /// Lives a new player starts with; at most `MaxLivesCount`.
    std::int32_t InitialLivesCount = 5;
    /// The refill stops here and grants never go above it.
    std::int32_t MaxLivesCount = 5;
    /// Leaving a level takes a life only after the first action on it.
    bool IsWaitForFirstActionOnLevel = false;
    /// Price of the coin refill offered when no life is left.
    std::int32_t RefillCostInCoins = 100;
    std::uint32_t RefillLivesPerCoins = 1;
    std::uint32_t RefillLivesPerAds = 1;
    /// Seconds per refilled life; at least 1.
    std::int32_t LiveRefillDurationInSec = 60;
};
