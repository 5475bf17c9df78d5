/*
 * Finds the bound providers, hands them to ServicesInitializer to start and keeps a table of those
 * available. ResolveDependencies has to run before Initialize, which uses the stored locator
 * unchecked. The base class calls back here around the end of the start-up and whenever a provider
 * becomes available or drops out.
 */
#include "sdk/analytics/manager/AnalyticsManager.h"

#include "sdk/analytics/IAnalytics.h"
#include "sdk/analytics/IAnalyticsAdsService.h"
#include "sdk/analytics/game/IAnalyticsGameService.h"
#include "sdk/analytics/purchases/IAnalyticsInAppPurchases.h"
#include "sdk/analytics/user/IAnalyticsUser.h"
#include "sdk/core/IInitObserver.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"

namespace quendel {

void AnalyticsManager::ResolveDependencies(DependencyInjection::ServiceLocator& locator) {
    _serviceLocator = &locator;
    _analyticsManagerSettings = locator.Resolve<IAnalyticsManagerSettings>();
    // Stays null when advertising is off, since the module then binds no ads service.
    _analyticsAdsService = locator.Resolve<IAnalyticsAdsService>();
    _analyticsUserService = locator.Resolve<IAnalyticsUserService>();
    _analyticsGameService = locator.Resolve<IAnalyticsGameService>();
    _analyticsInAppPurchasesService = locator.Resolve<IAnalyticsInAppPurchasesService>();
}

void AnalyticsManager::Initialize() {
    IInitObserver* observer = Quendel::GetServiceLocator().Resolve<IInitObserver>();
    std::vector<IInitializable*> services;
    for (IAnalytics* provider : _serviceLocator->ResolveMany<IAnalytics>()) {
        auto* service = dynamic_cast<IInitializable*>(provider);
        // A provider that cannot be initialised is left out of the start.
        if (!service) continue;
        // The observer is subscribed before the start below, so it is in place for the first
        // report.
        if (observer)
            observer->SubscribeToInitializer(*service, ModuleType::Analytics, provider->ServiceName());
        services.push_back(service);
    }
    // Missing settings mean no tracking.
    const bool tracking = _analyticsManagerSettings && _analyticsManagerSettings->IsTrackingEnabled();
    ServicesInitializer::Initialize(services, tracking);
}

IAnalytics* AnalyticsManager::GetService(std::type_index providerType) {
    const auto found = _availableAnalyticServices.find(providerType);
    return found == _availableAnalyticServices.end() ? nullptr : found->second;
}

// The status is ignored: the profile is sent even if providers failed. The same holds for the
// heartbeats below.
void AnalyticsManager::BeforeInitializationCallback(InitializationStatus) {
    if (_analyticsUserService) _analyticsUserService->SendUserInfo();
}

void AnalyticsManager::AfterInitializationCallback(InitializationStatus) {
    if (_analyticsGameService) _analyticsGameService->StartHeartbeatsCollecting();
}

void AnalyticsManager::AvailableServicesOnCollectionChanged(IInitializable* service, bool added) {
    auto* provider = dynamic_cast<IAnalytics*>(service);
    if (!provider) return;
    // Keyed by the provider's concrete class, so GetService finds it by that type and not by
    // typeid(IAnalytics). The object must still be alive on removal, because its type is read from
    // it.
    const std::type_index type(typeid(*provider));
    if (added)
        _availableAnalyticServices[type] = provider;
    else
        _availableAnalyticServices.erase(type);
}

} // namespace quendel
