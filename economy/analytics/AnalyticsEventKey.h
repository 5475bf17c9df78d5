/*
 * Fixes the text of each analytics event as a compile-time C string; renaming a constant leaves
 * the reports unchanged, while editing its text changes them.
 */
#pragma once

/// The names of the game's analytics events, sent as they stand.
struct AnalyticsEventKey {
    static constexpr const char* GameLeaveLevel = "game_leave_level";
    static constexpr const char* GameRestartLevel = "game_restart_level";
    static constexpr const char* VirtualCurrencySpend = "virtual_currency_spend";
    static constexpr const char* VirtualCurrencyEarn = "virtual_currency_earn";
    static constexpr const char* CompleteShowRewarded = "complete_show_rewarded";
    static constexpr const char* CompleteShowInterstitial = "complete_show_interstitial";
    static constexpr const char* SpecialOfferShow = "special_offer_show";
    static constexpr const char* SpecialOfferPurchased = "special_offer_purchased";
    static constexpr const char* Purchase = "purchase";
    static constexpr const char* MetaEnter = "meta_enter";
    static constexpr const char* PressBuildButton = "press_build_button";
    static constexpr const char* LocationCompleted = "location_completed";
    // From here on the names do not mirror the texts: LevelFinish, for example, is
    // "game_complete_level". These three texts are repeated as constants in AnalyticsSenderMock,
    // so a change has to be made in both places.
    static constexpr const char* LevelStart = "game_start_level";
    static constexpr const char* LevelFinish = "game_complete_level";
    static constexpr const char* LevelFail = "game_fail_level";
};
