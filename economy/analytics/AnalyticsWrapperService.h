#pragma once

#include "economy/analytics/AnalyticsPurchaseReports.h"
#include "economy/analytics/IAnalyticsSender.h"
#include "economy/app/EconomicsConfig.h"
#include "economy/app/IVirtualCurrencyReports.h"
#include "foundation/utilities/json/JsonValue.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class ProgressLevelService;

/// The game's one entry for analytics: it names the events, fills their properties (most carry the
/// current level), lets the configured providers add theirs, and hands each event to its sender.
/// Main thread only: one property map is reused from event to event.
class AnalyticsWrapperService final : public IVirtualCurrencyReports {
public:
    AnalyticsWrapperService();
    ~AnalyticsWrapperService() override;
    AnalyticsWrapperService(const AnalyticsWrapperService&) = delete;
    AnalyticsWrapperService& operator=(const AnalyticsWrapperService&) = delete;

    /// Keeps the progress service and the analytics section of `config` (both must outlive the
    /// service) and makes the SDK sender, or takes `sender` when one is given.
    void Load(const ProgressLevelService& progressLevelService, const EconomicsConfig& config,
              std::unique_ptr<IAnalyticsSender> sender = nullptr);

    void SendEvent(const std::string& eventName, JsonMap& properties, bool isFillWithCustomProperties,
                   bool isSendToOstrel, bool isSendToAppMetrica);
    /// Adds "level_number" (one less when `isFillWithPreviousLevel`) and, when asked, "level_id".
    void FillWithLevelProperties(JsonMap& properties, bool isFillWithPreviousLevel, bool isAddLevelId);
    void FillWithCustomProperties(std::string_view eventName, JsonMap& properties) const;

    void GameStartLevel();
    void GameCompleteLevel();
    void GameFailLevel();
    void GameRestartLevel(std::string_view spendCurrencyName);
    void GameLeaveLevel();

    void SpendVirtualCurrency(std::string_view currencyName, std::string_view placement,
                              std::int64_t valueBefore, std::int64_t deltaValue,
                              bool isSendPreviousLevelNumber) override;
    void EarnVirtualCurrency(std::string_view currencyName, std::string_view placement,
                             std::int64_t valueBefore, std::int64_t deltaValue,
                             bool isSendPreviousLevelNumber) override;

    void MetaLocationsEnter();
    void MetaLocationsPressBuild(std::string_view locationId);
    void MetaLocationCompleted(std::string_view locationId);

    void AdsCompleteShowRewarded(std::string_view placement);
    void AdsCompleteShowInterstitial(std::string_view placement);

    void PurchaseSuccess(const AnalyticsPurchaseSuccess& purchase);
    void StoreShow();
    void PurchaseInitiate(const AnalyticsPurchaseInitiate& purchase);
    void PurchaseError(const AnalyticsPurchaseError& purchase);
    void OfferShow(std::string_view placement, std::string_view productId);
    void OfferPurchased(std::string_view placement, std::string_view productId);

private:
    void SendCurrencyEvent(const char* eventName, std::string_view currencyName, std::string_view placement,
                           std::int64_t valueBefore, std::int64_t deltaValue, bool isSendPreviousLevelNumber);
    void SendLevelEvent(const char* eventName, bool isAddLevelId, std::string_view extraKey,
                        std::string_view extraValue);
    void SendOfferEvent(const char* eventName, std::string_view placement, std::string_view productId);
    /// The cleared property map with the current level, and the custom properties of `eventName`.
    JsonMap& LevelEventProperties(const char* eventName);

    std::unique_ptr<IAnalyticsSender> _analyticsSender;
    JsonMap _properties;
    const ProgressLevelService* _cachedProgressLevelService = nullptr;
    const AnalyticsWrapperConfig* _cachedAnalyticsConfig = nullptr;
    std::string _stringBuilder;
};
