/*
 * Passes the game's analytics reports to the SDK by two routes. SendEvent goes to single providers
 * that the constructor finds by name and caches, while level, store and purchase reports go
 * through CommonEvents. Without the SDK both do nothing: the constructor settles that once, so a
 * sender made before the SDK is running does not pick it up later.
 */
#include "economy/analytics/AnalyticsSenderQuendel.h"

#include "sdk/analytics/IAnalytics.h"
#include "sdk/analytics/common/CommonEvents.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Returns the first service reporting this name, or null if none does; SendTo then drops the event
// without an error.
quendel::IAnalytics* Named(const std::vector<quendel::IAnalytics*>& services, std::string_view name) {
    for (quendel::IAnalytics* service : services)
        if (service->ServiceName() == name) return service;
    return nullptr;
}

void SendTo(quendel::IAnalytics* service, const std::string& eventName, const JsonMap& properties) {
    if (service) service->SendEvent(eventName, &properties);
}

// Either an existing instance or a finished initialisation counts as running. The null returned
// otherwise is what turns `_hasSdk` off.
quendel::DependencyInjection::ServiceLocator* RunningSdkServices() {
    // A run without the SDK (its root never made) has no providers; asking would make the SDK's
    // container and read its settings for nothing.
    if (!quendel::Quendel::Instance() && !quendel::Quendel::IsInitialized()) return nullptr;
    return &quendel::Quendel::GetServiceLocator();
}

// The defaults are what gets reported when a level property is absent or has the wrong type:
// number 0 and an empty id.
struct LevelOfReport {
    std::int32_t number = 0;
    std::string id;
};

/// The SDK takes the level apart from the other properties, so both leave the dictionary.
LevelOfReport TakeLevel(JsonMap& properties) {
    LevelOfReport level;
    if (const auto found = properties.find("level_number"); found != properties.end()) {
        // Integers beyond 32 bits are clamped instead of wrapping: 3000000000 becomes 2147483647.
        // A value that does not read as an integer leaves 0, yet the property is removed all the
        // same.
        if (const auto number = found->second.AsInteger())
            level.number = static_cast<std::int32_t>(std::clamp<std::int64_t>(
                *number, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
        properties.erase("level_number");
    }
    if (const auto found = properties.find("level_id"); found != properties.end()) {
        // The text is copied out first because `id` points into the element that is erased next.
        if (const auto* id = found->second.As<std::string>()) level.id = *id;
        properties.erase("level_id");
    }
    return level;
}

} // namespace

AnalyticsSenderQuendel::AnalyticsSenderQuendel() : AnalyticsSenderQuendel(RunningSdkServices()) {}

// Takes the locator from outside, so a sender can be built over a given set of services; null
// makes one without the SDK.
AnalyticsSenderQuendel::AnalyticsSenderQuendel(quendel::DependencyInjection::ServiceLocator* sdkServices)
    : _hasSdk(sdkServices != nullptr) {
    if (!sdkServices) return;
    // The providers are bound by their own types; the game knows them by the names they report.
    const auto services = sdkServices->ResolveMany<quendel::IAnalytics>();
    _cachedOstrelAnalyticsService = Named(services, OstrelAnalyticsServiceName);
    _cachedAppMetricaAnalyticsService = Named(services, AppMetricaServiceName);
}

void AnalyticsSenderQuendel::SendEvent(const std::string& eventName, JsonMap properties, bool isSendToOstrel,
                                       bool isSendToAppMetrica) {
    // The flags are independent: an event can go to both providers, to one or to neither, and both
    // get the same properties.
    if (isSendToOstrel) SendTo(_cachedOstrelAnalyticsService, eventName, properties);
    if (isSendToAppMetrica) SendTo(_cachedAppMetricaAnalyticsService, eventName, properties);
}

void AnalyticsSenderQuendel::NotifyLevelStart(JsonMap properties) {
    if (!_hasSdk) return;
    // `properties` is this method's own copy, so removing the level from it does not touch the
    // caller's map.
    const LevelOfReport level = TakeLevel(properties);
    quendel::CommonEvents::NotifyLevelStart(level.number, level.id, properties);
}

void AnalyticsSenderQuendel::NotifyLevelCompleted(JsonMap properties, bool completed) {
    if (!_hasSdk) return;
    const LevelOfReport level = TakeLevel(properties);
    quendel::CommonEvents::NotifyLevelCompleted(level.number, level.id, completed, properties);
}

// The receipt and the sandbox flag stay here: the SDK's purchase report has no place for them.
void AnalyticsSenderQuendel::PurchaseSuccess(const AnalyticsPurchaseSuccess& purchase) {
    if (!_hasSdk) return;
    // The prices narrow from double to float, which keeps about seven significant digits:
    // 1234567.89 is passed on as 1234567.875.
    quendel::CommonEvents::LogPurchaseSuccess(
        purchase.Placement, purchase.TransactionId, purchase.ProductId, purchase.ProductName,
        purchase.ProductType, purchase.CurrencyCode, static_cast<float>(purchase.LocalizedPrice),
        static_cast<float>(purchase.RealPrice));
}

void AnalyticsSenderQuendel::StoreShow() {
    if (_hasSdk) quendel::CommonEvents::LogStoreShow();
}

void AnalyticsSenderQuendel::PurchaseInitiate(const AnalyticsPurchaseInitiate& purchase) {
    if (!_hasSdk) return;
    quendel::CommonEvents::LogPurchaseInit(purchase.Placement, purchase.ProductId, purchase.ProductName,
                                           purchase.CurrencyCode, static_cast<float>(purchase.LocalizedPrice),
                                           static_cast<float>(purchase.RealPrice));
}

void AnalyticsSenderQuendel::PurchaseError(const AnalyticsPurchaseError& purchase) {
    if (!_hasSdk) return;
    // The first five arguments are all strings, so the compiler would not notice two of them
    // swapped; keep their order when editing.
    quendel::CommonEvents::LogPurchaseError(purchase.Placement, purchase.ErrorMessage, purchase.ProductId,
                                            purchase.ProductName, purchase.CurrencyCode,
                                            static_cast<float>(purchase.LocalizedPrice),
                                            static_cast<float>(purchase.RealPrice));
}
