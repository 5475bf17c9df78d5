/*
 * Defines the purchase reports and the fan-out that distributes them. Both sides share one
 * interface, so code that reports a purchase need not know whether it talks to one adapter or to
 * many.
 */
#pragma once

#include <memory>
#include <string>

namespace quendel {

/// Purchase reports as an adapter receives them; every argument is a text (prices formatted).
class IAnalyticsInAppPurchases {
public:
    // Virtual because adapters are held and may be deleted through this base type.
    virtual ~IAnalyticsInAppPurchases() = default;
    virtual void LogStoreShow() = 0;
    virtual void LogOfferShow(const std::string& offerType, const std::string& offerName,
                              const std::string& productName) = 0;
    virtual void LogPurchaseInit(const std::string& placement, const std::string& productId,
                                 const std::string& productName, const std::string& currencyCode,
                                 const std::string& localizedPrice, const std::string& realPrice) = 0;
    // The only report with a transaction id and a product type. With eight strings in a row, a
    // swapped pair still compiles, so check the order at each call.
    virtual void LogPurchaseSuccess(const std::string& placement, const std::string& transactionId,
                                    const std::string& productId, const std::string& productName,
                                    const std::string& productType, const std::string& currencyCode,
                                    const std::string& localizedPrice, const std::string& realPrice) = 0;
    // Has no product type, and its second text is the error message.
    virtual void LogPurchaseError(const std::string& placement, const std::string& errorMessage,
                                  const std::string& productId, const std::string& productName,
                                  const std::string& currencyCode, const std::string& localizedPrice,
                                  const std::string& realPrice) = 0;
};

/// The purchase domain's fan-out (also one IAnalyticsInAppPurchases).
class IAnalyticsInAppPurchasesService : public IAnalyticsInAppPurchases {
public:
    // The pointer is shared, so the caller may keep its own copy.
    virtual void
    AddAnalyticsInAppPurchases(std::shared_ptr<IAnalyticsInAppPurchases> analyticsInAppPurchases) = 0;
};

} // namespace quendel
