/*
 * Copies one client ad report into the SDK's record in two independent steps: the common fields,
 * and the keyed impression parameters. The country code comes from the caller, as it is not read
 * from the ad information.
 */
#include "sdk/ads/mediation/AppLovinAdActionParams.h"

#include "platform/clients/ad_mediation/AdMediationClient.h"
#include "sdk/ads/mediation/AppLovinConstants.h"

#include <algorithm>

namespace quendel {

void AppLovinAdActionParams::SetBaseParameters(const pr::clients::MediationAdInfo& adInfo,
                                               const std::string& countryCode) {
    SetPlacement(adInfo.placement);
    SetAdNetworkName(adInfo.networkName);
    SetAdFormatName(adInfo.adFormat);
    SetCountryCode(countryCode);
    SetRevenue(adInfo.revenue);
    SetCreativeId(adInfo.creativeId);
}

void AppLovinAdActionParams::SetImpressionParameters(const pr::clients::MediationAdInfo& adInfo,
                                                     const std::string& countryCode) {
    namespace Keys = AppLovinConstants::ImpressionParameters;
    SetImpressionParameter(Keys::AdUnitId, adInfo.adUnitId);
    SetImpressionParameter(Keys::AdFormat, adInfo.adFormat);
    SetImpressionParameter(Keys::NetworkName, adInfo.networkName);
    SetImpressionParameter(Keys::Placement, adInfo.placement);
    // Negative revenue is raised to zero here, while SetBaseParameters passes it on unchanged: -1
    // becomes 0 in the impression parameters but stays -1 in SetRevenue.
    SetImpressionParameter(Keys::Revenue, std::max(adInfo.revenue, 0.0));
    SetImpressionParameter(Keys::CountryCode, countryCode);
    SetImpressionParameter(Keys::NetworkPlacement, adInfo.networkPlacement);
}

} // namespace quendel
