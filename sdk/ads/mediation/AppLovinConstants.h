#pragma once

namespace quendel::AppLovinConstants {

inline constexpr const char* ServiceName = "AppLovin";
inline constexpr const char* AmazonAdapterName = "Amazon Ad Marketplace";

/// The impression pairs of a revenue report.
namespace ImpressionParameters {
inline constexpr const char* AdUnitId = "adUnitId";
inline constexpr const char* AdFormat = "adFormat";
inline constexpr const char* NetworkName = "networkName";
inline constexpr const char* Placement = "placement";
inline constexpr const char* Revenue = "revenue";
inline constexpr const char* CountryCode = "countryCode";
inline constexpr const char* NetworkPlacement = "networkPlacement";
} // namespace ImpressionParameters

/// The local extra parameters that carry a pre-bid answer to the mediation client.
inline constexpr const char* AmazonAdResponseParameter = "amazon_ad_response";
inline constexpr const char* AmazonAdErrorParameter = "amazon_ad_error";

} // namespace quendel::AppLovinConstants
