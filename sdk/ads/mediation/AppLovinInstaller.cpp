/*
 * Binds the three ad modules to their ad types and registers the pre-bid adapter with the service.
 * Configure only queues the installer in the root locator, which takes ownership of it.
 */
#include "sdk/ads/mediation/AppLovinInstaller.h"

#include "sdk/ads/mediation/AmazonAdsAdapter.h"
#include "sdk/ads/mediation/AppLovinBannerModuleImplementor.h"
#include "sdk/ads/mediation/AppLovinInterstitialModuleImplementor.h"
#include "sdk/ads/mediation/AppLovinRewardedVideoModuleImplementor.h"
#include "sdk/core/Quendel.h"

namespace quendel {

void AppLovinInstaller::InstallAdModules() {
    InstallAdImplementor<AppLovinRewardedVideoModuleImplementor>(AdTypeRewardedVideo);
    InstallAdImplementor<AppLovinInterstitialModuleImplementor>(AdTypeInterstitial);
    InstallAdImplementor<AppLovinBannerModuleImplementor>(AdTypeBanner);
    ServiceLocator().Bind<AmazonAdsAdapter>().AsSingleton<AmazonAdsAdapter>(true);
    // The modules copy the service's adapter list in their Initialize, so the adapter has to be
    // added here, before they start.
    if (AmazonAdsAdapter* amazon = ServiceLocator().Resolve<AmazonAdsAdapter>())
        _service->AddCustomAdapter(*amazon);
}

namespace AppLovinAdvertisingConfiguration {
void Configure() { Quendel::ServiceLocator().AddInstaller(std::make_unique<AppLovinInstaller>()); }
} // namespace AppLovinAdvertisingConfiguration

} // namespace quendel
