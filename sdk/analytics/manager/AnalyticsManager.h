/*
 * Joins the provider start-up of ServicesInitializer with the lookup interface that installers use
 * to reach the domain services. Both sides share the pointers filled in by ResolveDependencies;
 * the accessors just return them, so a caller has to check for null.
 */
#pragma once

#include "sdk/analytics/manager/IAnalyticsManager.h"
#include "sdk/core/ServicesInitializer.h"
#include "sdk/core/di/IResolvable.h"

#include <map>

namespace quendel {

/// Starts every bound provider in priority order and holds the domain fan-outs. Once all have
/// reported it sends the device profile, reports itself initialised and starts the heartbeats.
class AnalyticsManager final : public ServicesInitializer,
                               public IAnalyticsManager,
                               public DependencyInjection::IResolvable {
public:
    void ResolveDependencies(DependencyInjection::ServiceLocator& locator) override;

    // Both bases are asked this question, and this one override answers for both from the
    // initializer's state.
    bool IsInitialized() const override { return ServicesInitializer::IsInitialized(); }
    IAnalyticsAdsService* AnalyticsAdsService() override { return _analyticsAdsService; }
    IAnalyticsGameService* AnalyticsGameService() override { return _analyticsGameService; }
    IAnalyticsUserService* AnalyticsUserService() override { return _analyticsUserService; }
    IAnalyticsInAppPurchasesService* AnalyticsInAppPurchasesService() override {
        return _analyticsInAppPurchasesService;
    }
    void Initialize() override;
    IAnalytics* GetService(std::type_index providerType) override;

protected:
    // Runs before the manager counts as initialised, its counterpart after.
    void BeforeInitializationCallback(InitializationStatus status) override;
    void AfterInitializationCallback(InitializationStatus status) override;
    void AvailableServicesOnCollectionChanged(IInitializable* service, bool added) override;

private:
    // Holds only providers reported as available, one per concrete class; a second of the same
    // class replaces the first.
    std::map<std::type_index, IAnalytics*> _availableAnalyticServices;
    IAnalyticsManagerSettings* _analyticsManagerSettings = nullptr;
    // Borrowed, like the service pointers below; null until the dependencies are resolved.
    DependencyInjection::ServiceLocator* _serviceLocator = nullptr;
    IAnalyticsAdsService* _analyticsAdsService = nullptr;
    IAnalyticsGameService* _analyticsGameService = nullptr;
    IAnalyticsUserService* _analyticsUserService = nullptr;
    IAnalyticsInAppPurchasesService* _analyticsInAppPurchasesService = nullptr;
};

} // namespace quendel
