#pragma once

#include <cstdint>
#include <string>

/// One booster of the economy's list: its id, stock rules, price, icons and popup texts.
struct BoosterEntryConfig {
    /// Compared ordinally.
    std::string BoosterId;
    /// Stock given the first time this id is seen.
    std::int32_t InitialCount = 0;
    /// Available from this level on, and introduced on exactly this level.
    std::int32_t AvailableFromLevelNumber = 0;
    /// On its unlock level the introduction waits until the level says the booster may be used.
    bool IsWaitForAvailabilityMessageOnLevel = false;
    /// Boosters granted when the unlock popup is confirmed.
    std::uint32_t CountToAddOnUnlock = 1;
    /// Price of one purchase.
    std::int32_t CostInCoins = 0;
    /// Boosters granted by one purchase (coins or rewarded ad).
    std::uint32_t CountToAcquire = 1;
    bool CanBeAcquiredPerAds = true;
    /// Sprite names: the bar's icon, the popup's icon, the store's icon.
    std::string IconSmall;
    std::string IconBig;
    std::string IconStore;
    /// Localisation terms of the popup texts.
    std::string Title;
    std::string Description;
};
