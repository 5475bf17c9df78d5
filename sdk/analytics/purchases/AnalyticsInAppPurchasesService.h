/*
 * Declares the service that stands in for a whole set of purchase adapters. Callers report to it
 * as if to a single adapter, and it repeats the report to those added before. A new kind of report
 * needs a method in the interface, here and in each adapter that implements the interface
 * directly.
 */
#pragma once

#include "sdk/analytics/purchases/IAnalyticsInAppPurchases.h"

#include <vector>

namespace quendel {

/// The purchase domain's fan-out.
class AnalyticsInAppPurchasesService final : public IAnalyticsInAppPurchasesService {
public:
    // Takes shared ownership of the adapter; one that is itself a fan-out service is ignored.
    void
    AddAnalyticsInAppPurchases(std::shared_ptr<IAnalyticsInAppPurchases> analyticsInAppPurchases) override;

    void LogStoreShow() override;
    void LogOfferShow(const std::string& offerType, const std::string& offerName,
                      const std::string& productName) override;
    void LogPurchaseInit(const std::string& placement, const std::string& productId,
                         const std::string& productName, const std::string& currencyCode,
                         const std::string& localizedPrice, const std::string& realPrice) override;
    void LogPurchaseSuccess(const std::string& placement, const std::string& transactionId,
                            const std::string& productId, const std::string& productName,
                            const std::string& productType, const std::string& currencyCode,
                            const std::string& localizedPrice, const std::string& realPrice) override;
    void LogPurchaseError(const std::string& placement, const std::string& errorMessage,
                          const std::string& productId, const std::string& productName,
                          const std::string& currencyCode, const std::string& localizedPrice,
                          const std::string& realPrice) override;

private:
    // The shared pointers keep the adapters alive at least as long as this service, so an
    // installer need not hold on to what it adds.
    std::vector<std::shared_ptr<IAnalyticsInAppPurchases>> _analyticsPurchasing;
};

} // namespace quendel
