/*
 * Builds the analytics names that depend on an id by joining a fixed prefix, the id as given and
 * sometimes a suffix. Ids are not checked or normalised, so their spelling goes straight into the
 * reported names.
 */
#include "economy/analytics/AnalyticsValueKey.h"

#include "economy/lives/LivesTimer.h"

namespace {

// Copies the views into an owned string, so the result outlives the caller's buffers.
std::string Joined(std::string_view prefix, std::string_view id, std::string_view suffix = {}) {
    std::string text(prefix);
    text += id;
    text += suffix;
    return text;
}

} // namespace

std::string AnalyticsValueKey::GetBoostValue(std::string_view boosterId) {
    return Joined("boost_", boosterId);
}

std::string AnalyticsValueKey::GetBoostPlacementValueBuy(std::string_view boosterId) {
    return Joined("buy_boost_", boosterId);
}

std::string AnalyticsValueKey::GetBoostPlacementValueBuyPerAds(std::string_view boosterId) {
    return Joined("buy_boost_", boosterId, "_ads");
}

std::string AnalyticsValueKey::GetBoostPlacementValueUnlock(std::string_view boosterId) {
    return Joined("win_unlock_", boosterId);
}

std::string AnalyticsValueKey::GetKeepPlayingValue(std::string_view loseReasonId) {
    return Joined("keep_playing_", loseReasonId);
}

std::string AnalyticsValueKey::GetShopValue(std::string_view productId) {
    // "com.game.coins_1" gives "shop_coins_1" and "coins_1" gives the same, so ids that differ
    // only before the last dot share one placement.
    const size_t lastDot = productId.rfind('.');
    return Joined("shop_", lastDot == std::string_view::npos ? productId : productId.substr(lastDot + 1));
}

std::string AnalyticsValueKey::GetInfiniteLivesStoppedValue(std::int32_t spentInfinityDurationInSec) {
    // The lives timer names the end of infinite lives with the same duration parts.
    return Joined("infinite_lives_are_stopped_", LivesTimer::DurationParts(spentInfinityDurationInSec));
}
