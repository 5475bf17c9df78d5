#pragma once

namespace quendel {

/// A hook for test runs that ask for ads without the game's own placements: when the run's
/// scenario has the section "ad_test_hook" ({"bannerPlacement", "rewardedPlacement",
/// "afterSeconds"}), it asks the facade for a banner and, once one is ready, for a rewarded video,
/// and logs each facade event and answer as "Ad test hook: ...". Without the section it does nothing.
namespace AdvertisingTestHook {
inline constexpr const char* Section = "ad_test_hook";
/// The longest wait for a ready rewarded video.
inline constexpr double ReadyBoundSeconds = 60;
void StartIfScripted();
/// Ends the hook's subscriptions (the end of the SDK's run).
void Reset();
} // namespace AdvertisingTestHook

} // namespace quendel
