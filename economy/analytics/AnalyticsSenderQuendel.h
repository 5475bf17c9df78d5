#pragma once

#include "economy/analytics/IAnalyticsSender.h"

namespace quendel {
class IAnalytics;
namespace DependencyInjection {
class ServiceLocator;
}
} // namespace quendel

/// Forwards the game's events to the SDK: named events to the OstrelAnalytics and AppMetrica
/// providers, level and purchase events to the SDK's own reports. The providers are looked up once,
/// when the sender is made; one the SDK has not bound by then (or a run without the SDK) is skipped
/// for the whole run.
class AnalyticsSenderQuendel final : public IAnalyticsSender {
public:
    static constexpr const char* OstrelAnalyticsServiceName = "OstrelAnalytics";
    static constexpr const char* AppMetricaServiceName = "AppMetrica";

    /// Looks the providers up in the running SDK's container; a run without the SDK has none.
    AnalyticsSenderQuendel();
    /// Looks them up in `sdkServices`; none when it is null.
    explicit AnalyticsSenderQuendel(quendel::DependencyInjection::ServiceLocator* sdkServices);

    void SendEvent(const std::string& eventName, JsonMap properties, bool isSendToOstrel,
                   bool isSendToAppMetrica) override;
    void NotifyLevelStart(JsonMap properties) override;
    void NotifyLevelCompleted(JsonMap properties, bool completed) override;
    void PurchaseSuccess(const AnalyticsPurchaseSuccess& purchase) override;
    void StoreShow() override;
    void PurchaseInitiate(const AnalyticsPurchaseInitiate& purchase) override;
    void PurchaseError(const AnalyticsPurchaseError& purchase) override;

    bool HasOstrelAnalytics() const { return _cachedOstrelAnalyticsService != nullptr; }
    bool HasAppMetrica() const { return _cachedAppMetricaAnalyticsService != nullptr; }

private:
    /// A run without the SDK reports nothing: asking the SDK's reports would make its container.
    bool _hasSdk = false;
    quendel::IAnalytics* _cachedOstrelAnalyticsService = nullptr;
    quendel::IAnalytics* _cachedAppMetricaAnalyticsService = nullptr;
};
