#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// A booster's price in one built-in configuration.
struct AppsFlyerDeepLinkBoosterPricesConfig {
    std::string BoosterId;
    std::int32_t BoosterCost = 0;
};

/// One built-in configuration: the level set and the economy values it overrides.
struct AppsFlyerDeepLinkConfigData {
    std::string LevelsSet;
    bool IsInterstitialsActive = false;
    std::optional<std::int32_t> KeepPlayingCost;
    std::optional<std::int32_t> LifeRecoveryCost;
    std::optional<std::vector<AppsFlyerDeepLinkBoosterPricesConfig>> BoostersCosts;
};
