#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Currency names and placements of the game's analytics, fixed ones and those built from an id.
struct AnalyticsValueKey {
    static constexpr const char* LevelIdPrefix = "id_level_";
    static constexpr const char* Lives = "lives";
    static constexpr const char* Coins = "coins";
    static constexpr const char* OutOfLives = "out_of_lives";
    static constexpr const char* OutOfLivesCoins = "out_of_lives_coins";
    static constexpr const char* OutOfLivesAds = "out_of_lives_ads";
    static constexpr const char* LevelRestart = "level_restart";
    static constexpr const char* LevelExit = "level_exit";
    /// What a grant or end of infinite lives reports as its amount.
    static constexpr std::int32_t InfinityAsNumber = 1000000;
    static constexpr const char* LevelCompleted = "level_completed";
    static constexpr const char* WinGetXCoins = "win_get_x_coins";
    static constexpr const char* WinStreakReward = "win_streak_reward";
    static constexpr const char* InterRewardRestart = "inter_reward_restart";
    static constexpr const char* InterRewardWinScreen = "inter_reward_winscreen";
    static constexpr const char* InterRewardExitLevelSettings = "inter_reward_exit_level_settings";
    static constexpr const char* InterRewardExitLevelLosePopup = "inter_reward_exit_level_lose_popup";
    static constexpr const char* MetaLocationReward = "meta_location_reward";

    /// "boost_" + id: a booster's currency name, and the placement of using or buying one.
    static std::string GetBoostValue(std::string_view boosterId);
    static std::string GetBoostPlacementValueBuy(std::string_view boosterId);
    static std::string GetBoostPlacementValueBuyPerAds(std::string_view boosterId);
    static std::string GetBoostPlacementValueUnlock(std::string_view boosterId);
    static std::string GetKeepPlayingValue(std::string_view loseReasonId);
    /// "shop_" + the part of the product id after its last '.' (the whole id without one).
    static std::string GetShopValue(std::string_view productId);
    /// "infinite_lives_are_stopped_" + the span's days, hours, minutes and seconds, each only when
    /// above 0 (90061 gives "1d1h1m1s").
    static std::string GetInfiniteLivesStoppedValue(std::int32_t spentInfinityDurationInSec);
};
