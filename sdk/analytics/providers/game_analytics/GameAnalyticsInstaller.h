#pragma once

#include "sdk/analytics/manager/AbstractAnalyticsInstaller.h"
#include "sdk/analytics/providers/game_analytics/GameAnalyticsService.h"

#include <optional>

namespace quendel {

/// Each completed purchase as a business event; the other purchase reports do nothing.
class GameAnalyticsInAppPurchases final : public IAnalyticsInAppPurchases {
public:
    void LogStoreShow() override {}
    void LogOfferShow(const std::string&, const std::string&, const std::string&) override {}
    void LogPurchaseInit(const std::string&, const std::string&, const std::string&, const std::string&,
                         const std::string&, const std::string&) override {}
    void LogPurchaseSuccess(const std::string& placement, const std::string& transactionId,
                            const std::string& productId, const std::string& productName,
                            const std::string& productType, const std::string& currencyCode,
                            const std::string& localizedPrice, const std::string& realPrice) override;
    void LogPurchaseError(const std::string&, const std::string&, const std::string&, const std::string&,
                          const std::string&, const std::string&, const std::string&) override {}

    /// Every decimal digit of the price text joined (the price in hundredths for "12.34"); 0 without
    /// digits; none when the amount does not fit 32 bits.
    static std::optional<std::int32_t> Amount(const std::string& localizedPrice);
};

class GameAnalyticsInstaller final
    : public AbstractAnalyticsInstaller<GameAnalyticsSettings, GameAnalyticsService> {
protected:
    bool IsEnabled() override { return GetAnalyticsSettings()->_isGameAnalyticsEnabled; }
    void InstallAnalyticsIap(IAnalyticsInAppPurchasesService& purchasesService) override;
};

namespace GameAnalyticsConfiguration {
void Configure();
}

} // namespace quendel
