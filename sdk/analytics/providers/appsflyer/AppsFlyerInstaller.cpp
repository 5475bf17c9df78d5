/*
 * Connects the AppsFlyer provider to the SDK and reports ad revenue to its client. Install binds
 * the service and prepares it at once, which creates the listener that InstallAnalyticsUser later
 * looks up as a conversion source. The ads adapter turns a received impression into one revenue
 * record and one log entry.
 */
#include "sdk/analytics/providers/appsflyer/AppsFlyerInstaller.h"

#include "platform/clients/appsflyer/AppsFlyerClient.h"
#include "platform/clients/common/ClientHub.h"
#include "sdk/analytics/providers/appsflyer/AppsFlyerListener.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/logging/ILogger.h"

#include <fmt/format.h>

namespace quendel {

namespace {
/// The connector's mediation network type of a mediation name.
std::string MediationNetwork(const std::string& mediation) {
    if (mediation == "IronSource") return "IronSource";
    if (mediation == "AppLovin") return "ApplovinMax";
    // Names are matched with exact case: "AppLovin" gives "ApplovinMax", while "applovin" logs an
    // error and gives "Custom". "Editor" also gives "Custom", but without the error.
    if (mediation != "Editor") Quendel::Logger().LogError("Not supported mediation: " + mediation + ".");
    return "Custom";
}
} // namespace

void AppsFlyerAnalyticsAds::SendAdImpressionReceived(const IAdActionParams& params) {
    const std::string mediation = params.MediationName().value_or("");
    const std::string network = params.AdNetworkName().value_or("");
    const std::string type = MediationNetwork(mediation);
    // An unknown mediation does not stop the report. The currency is fixed as USD and no
    // conversion is done, so Revenue has to be in dollars.
    if (pr::clients::ClientHub* clients = SdkEnvironment::Clients())
        clients->AppsFlyer().LogAdRevenue(network, type, params.Revenue(), "USD");
    Quendel::Logger().LogEvent(
        "AppsFlyer (Revenue SDK Connector)",
        fmt::format("Mediation: {}, AdNetwork: {}, Revenue: {}", mediation, network, params.Revenue()),
        std::string_view());
}

void AppsFlyerInstaller::Install() {
    AbstractAnalyticsInstaller::Install();
    // PreInitialize can run only after the base has bound the service; a null service is skipped.
    if (AppsFlyerAnalyticsService* service = GetService()) service->PreInitialize();
}

void AppsFlyerInstaller::InstallAnalyticsAds(IAnalyticsAdsService& adsService) {
    AppsFlyerAnalyticsService& service = *GetService();
    // Each format gets its own adapter instance, so members of one adapter are not shared with
    // another format.
    for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo})
        InstallAnalyticsAdsForType(adsService, std::make_shared<AppsFlyerAnalyticsAds>(adsService, service),
                                   type);
}

void AppsFlyerInstaller::InstallAnalyticsGame(IAnalyticsGameService& gameService) {
    gameService.AddAnalyticsGame(std::make_shared<AppsFlyerAnalyticsGame>(gameService, *GetService()));
}

void AppsFlyerInstaller::InstallAnalyticsUser(IAnalyticsUserService& userService) {
    // The listener is bound by PreInitialize, so Install has to come before this; otherwise no
    // conversion source is registered.
    if (AppsFlyerListener* listener = ServiceLocator().Resolve<AppsFlyerListener>())
        userService.RegisterConversionSource(*listener);
}

void AppsFlyerAnalyticsConfiguration::Configure() {
    Quendel::GetServiceLocator().AddInstaller(std::make_unique<AppsFlyerInstaller>());
}

} // namespace quendel
