#pragma once

#include "sdk/analytics/manager/AbstractAnalyticsInstaller.h"
#include "sdk/analytics/ostrel/OstrelAnalyticsService.h"

namespace quendel {

/// Registers the event-analytics provider's adapters with every domain once it has started.
class OstrelAnalyticsInstaller final
    : public AbstractAnalyticsInstaller<OstrelAnalyticsSettings, OstrelAnalyticsService> {
protected:
    bool IsEnabled() override;
    void InstallAnalyticsAds(IAnalyticsAdsService& adsService) override;
    void InstallAnalyticsGame(IAnalyticsGameService& gameService) override;
    void InstallAnalyticsUser(IAnalyticsUserService& userService) override;
    void InstallAnalyticsIap(IAnalyticsInAppPurchasesService& purchasesService) override;
};

/// The provider's load-time hook (after the first scene).
namespace OstrelAnalyticsConfiguration {
void Configure();
}

} // namespace quendel
