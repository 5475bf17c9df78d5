/*
 * Keeps the event and property names that the ad adapters send in one place, so that they spell
 * shared properties alike. A counter adapter receives one KindEvents table and picks a field per
 * step, while the mediation adapter uses the constants and templates directly. A changed string
 * changes what the providers receive.
 */
#pragma once

/// The ad life-cycle, mediation and pre-bid event names and their property names.
namespace quendel::AdAnalyticsEvents {

// The tables below fill this by position and every field has the same type, so a new or moved
// field must be matched in each table; a swap would compile and send the wrong name.
struct KindEvents {
    const char* Requested;
    const char* ResponseSucceed;
    const char* ResponseFailed;
    const char* Needed;
    const char* TryShow;
    const char* ShowRequested;
    const char* ShowFailed;
    const char* Closed;
    const char* FullyWatched;
    const char* IlrdReceived;
    const char* Clicked;
    const char* VisibilityChanged;
};

// The banner adapter does not read the fields from Needed to FullyWatched: show and close go out
// as VisibilityChanged, and its other overrides in that range send nothing.
inline constexpr KindEvents Banner{
    "ad_banner_request", "ad_banner_response", "ad_banner_response_error", "", "", "", "", "", "",
    "ad_banner_ilrd",    "ad_banner_click",    "ad_banner_visible"};
inline constexpr KindEvents Inter{"ad_inter_request",    "ad_inter_response", "ad_inter_response_error",
                                  "ad_inter_needed",     "ad_inter_try_show", "ad_inter_show",
                                  "ad_inter_show_error", "ad_inter_close",    "",
                                  "ad_inter_ilrd",       "ad_inter_click",    ""};
inline constexpr KindEvents Rewarded{"ad_reward_request",    "ad_reward_response", "ad_reward_response_error",
                                     "ad_reward_needed",     "ad_reward_try_show", "ad_reward_show",
                                     "ad_reward_show_error", "ad_reward_close",    "ad_reward_full",
                                     "ad_reward_ilrd",       "ad_reward_click",    ""};

namespace AdMediation {
inline constexpr const char* Init = "med_sdk_init";
inline constexpr const char* InitSuccess = "med_sdk_init_success";
inline constexpr const char* InitError = "med_sdk_init_error";
} // namespace AdMediation

namespace CustomAdRequest {
// These are not event names yet: GetAdEventName swaps "{0}" for the ad kind, giving
// "custom_ad_reward_request" for rewarded video.
inline constexpr const char* StartTemplate = "custom_ad_{0}_request";
inline constexpr const char* ResponseTemplate = "custom_ad_{0}_response";
inline constexpr const char* FailTemplate = "custom_ad_{0}_response_error";
inline constexpr const char* TimeoutTemplate = "custom_ad_{0}_response_timeout";
} // namespace CustomAdRequest

namespace Parameters {
inline constexpr const char* Mediation = "med";
inline constexpr const char* Adapter = "adapter";
inline constexpr const char* Time = "time";
inline constexpr const char* Version = "ver";
inline constexpr const char* Number = "num";
inline constexpr const char* Retry = "retry";
inline constexpr const char* ErrorCode = "errcode";
inline constexpr const char* ErrorMessage = "errtext";
inline constexpr const char* Visible = "visible";
inline constexpr const char* IsAdCached = "ad_in_cache";
inline constexpr const char* Placement = "placement";
inline constexpr const char* AdNetwork = "ad_network";
inline constexpr const char* CreativeId = "creative_id";
} // namespace Parameters

} // namespace quendel::AdAnalyticsEvents
