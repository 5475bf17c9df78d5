#include "economy/analytics/AnalyticsSenderQuendel.h"

#include "sdk/analytics/IAnalytics.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"

namespace {

quendel::IAnalytics* Named(const std::vector<quendel::IAnalytics*>& services, std::string_view name) {
    for (quendel::IAnalytics* service : services)
        if (service->ServiceName() == name) return service;
    return nullptr;
}

void SendTo(quendel::IAnalytics* service, const std::string& eventName, const JsonMap& properties) {
    if (service) service->SendEvent(eventName, &properties);
}

quendel::DependencyInjection::ServiceLocator* RunningSdkServices() {
    // A run without the SDK (its root never made) has no providers; asking would make the SDK's
    // container and read its settings for nothing.
    if (!quendel::Quendel::Instance() && !quendel::Quendel::IsInitialized()) return nullptr;
    return &quendel::Quendel::GetServiceLocator();
}

} // namespace

AnalyticsSenderQuendel::AnalyticsSenderQuendel() : AnalyticsSenderQuendel(RunningSdkServices()) {}

AnalyticsSenderQuendel::AnalyticsSenderQuendel(quendel::DependencyInjection::ServiceLocator* sdkServices) {
    if (!sdkServices) return;
    // The providers are bound by their own types; the game knows them by the names they report.
    const auto services = sdkServices->ResolveMany<quendel::IAnalytics>();
    _cachedOstrelAnalyticsService = Named(services, OstrelAnalyticsServiceName);
    _cachedAppMetricaAnalyticsService = Named(services, AppMetricaServiceName);
}

void AnalyticsSenderQuendel::SendEvent(const std::string& eventName, JsonMap properties, bool isSendToOstrel,
                                       bool isSendToAppMetrica) {
    if (isSendToOstrel) SendTo(_cachedOstrelAnalyticsService, eventName, properties);
    if (isSendToAppMetrica) SendTo(_cachedAppMetricaAnalyticsService, eventName, properties);
}

// The SDK's level and purchase reports (its CommonEvents facade) are not in the SDK yet; until they
// are, these events reach no provider.
void AnalyticsSenderQuendel::NotifyLevelStart(JsonMap) {}
void AnalyticsSenderQuendel::NotifyLevelCompleted(JsonMap, bool) {}
void AnalyticsSenderQuendel::PurchaseSuccess(const AnalyticsPurchaseSuccess&) {}
void AnalyticsSenderQuendel::StoreShow() {}
void AnalyticsSenderQuendel::PurchaseInitiate(const AnalyticsPurchaseInitiate&) {}
void AnalyticsSenderQuendel::PurchaseError(const AnalyticsPurchaseError&) {}
