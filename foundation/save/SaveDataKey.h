/*
 * Supplies store keys as compile-time constants, so that code using the same key shares one
 * spelling. The text, not the constant's name, is what a store sees: renaming a constant leaves
 * stored data reachable, while editing its text cuts off values already written under the former
 * text.
 */
#pragma once

#include <string_view>

/// The store keys of the game's saved records, and the old single-value keys that earlier forms of
/// the game kept, each named like the record member it fills.
struct SaveDataKey final {
    // The views refer to string literals, which live for the whole program, so they may be copied
    // and kept freely.
    static constexpr std::string_view SaveDataCoins = "SaveDataCoins";
    static constexpr std::string_view SaveDataLives = "SaveDataLives";
    static constexpr std::string_view SaveDataBoosters = "SaveDataBoosters";
    static constexpr std::string_view SaveDataAds = "SaveDataAds";
    static constexpr std::string_view SaveDataOffers = "SaveDataOffers";
    static constexpr std::string_view SaveDataProgressLevel = "SaveDataProgressLevel";
    static constexpr std::string_view SaveDataProgressFeatures = "SaveDataProgressFeatures";
    static constexpr std::string_view SaveDataMetaLocations = "SaveDataMetaLocations";
    static constexpr std::string_view SaveDataVibrations = "SaveDataVibrations";
    static constexpr std::string_view SaveDataWinStreak = "SaveDataWinStreak";

    // These are separate keys from the record keys above: a lookup of "Coins" does not find what
    // is stored under "SaveDataCoins".
    static constexpr std::string_view Coins = "Coins";
    static constexpr std::string_view Lives = "Lives";
    static constexpr std::string_view NextLiveRefillCompleteTime = "NextLiveRefillCompleteTime";
    static constexpr std::string_view LivesInfinityEndTime = "LivesInfinityEndTime";
    static constexpr std::string_view LivesInfinityAppliedDurationInSec = "LivesInfinityAppliedDurationInSec";
    static constexpr std::string_view LastSeenBoosterUnlockOnLevelNumber = "LastSeenBoosterUnlockOnLevelNumber";
    static constexpr std::string_view IsNoAdsActivated = "IsNoAdsActivated";
    static constexpr std::string_view AdsPassedDelayInSec = "AdsPassedDelayInSec";
    static constexpr std::string_view LevelNumber = "LevelNumber";
    static constexpr std::string_view LastSeenFeatureUnlockOnLevelNumber = "LastSeenFeatureUnlockOnLevelNumber";
};
