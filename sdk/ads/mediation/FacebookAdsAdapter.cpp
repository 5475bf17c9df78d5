/*
 * Wraps the audience network client behind two calls, one for the data processing options and one
 * for the start, and binds that wrapper as a singleton. Neither call triggers the other, so the
 * caller decides their order. Both reach the client through the hub, and without a hub they only
 * write their log line.
 */
#include "sdk/ads/mediation/FacebookAdsAdapter.h"

#include "platform/clients/audience_network/AudienceNetworkClient.h"
#include "platform/clients/common/ClientHub.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/logging/ILogger.h"
#include "sdk/core/settings/Settings.h"

namespace quendel {

namespace FacebookSDKConstants {
const std::vector<std::string> DataProcessingStrings{"LDU"};
constexpr int DataProcessingCountry = 0;
constexpr int DataProcessingState = 0;
} // namespace FacebookSDKConstants

void FacebookAdsAdapter::SetDataProcessingOptions() {
    Quendel::Logger().LogInfo("Enable Facebook Audience Network LDU");
    if (pr::clients::ClientHub* clients = SdkEnvironment::Clients())
        clients->AudienceNetwork().SetDataProcessingOptions(FacebookSDKConstants::DataProcessingStrings,
                                                            FacebookSDKConstants::DataProcessingCountry,
                                                            FacebookSDKConstants::DataProcessingState);
}

void FacebookAdsAdapter::Initialize() {
    // The flag makes repeated calls harmless to the client: a second one returns before the log
    // line and the start.
    if (_isInitialized) return;
    Quendel::Logger().LogInfo(std::string("Initializing Facebook Ads Adapter: ") + AdapterVersion);
    if (pr::clients::ClientHub* clients = SdkEnvironment::Clients()) clients->AudienceNetwork().Initialize();
    _isInitialized = true;
}

void FacebookAdsAdapterInstaller::Install() {
    const AdvertisingSettings* settings = ServiceLocator().Resolve<AdvertisingSettings>();
    // One enabled mediation service is enough: with IronSource off and AppLovin on the adapter is
    // bound. With both off, or without settings, nothing is bound under the interface.
    if (!settings || !(settings->_isIronSourceEnabled || settings->_isAppLovinEnabled)) return;
    ServiceLocator().Bind<IFacebookAdsAdapter>().AsSingleton<FacebookAdsAdapter>(true);
}

namespace FacebookAdsAdapterConfiguration {
void Configure() { Quendel::ServiceLocator().AddInstaller(std::make_unique<FacebookAdsAdapterInstaller>()); }
} // namespace FacebookAdsAdapterConfiguration

} // namespace quendel
