/*
 * Passes each purchase report on to all the registered adapters. Adapters are added once through
 * AddAnalyticsInAppPurchases, and every Log method then runs the same call on the list through
 * CallEachGuarded, with the method's name as a label. Nothing is stored between reports, so an
 * adapter gets only those made after it was added.
 */
#include "sdk/analytics/purchases/AnalyticsInAppPurchasesService.h"

#include "sdk/analytics/common/GuardedCalls.h"

namespace quendel {

void AnalyticsInAppPurchasesService::AddAnalyticsInAppPurchases(
    std::shared_ptr<IAnalyticsInAppPurchases> analyticsInAppPurchases) {
    // A fan-out is itself an IAnalyticsInAppPurchases, so it could be passed in here. Adding this
    // service to its own list would make each report call itself without end; any other fan-out is
    // turned away too. The cast of a null pointer gives null, so null is not stopped by this line.
    if (dynamic_cast<IAnalyticsInAppPurchasesService*>(analyticsInAppPurchases.get())) return;
    // The pointer is moved, so the parameter must not be used after this call.
    AddOnce(_analyticsPurchasing, std::move(analyticsInAppPurchases));
}

void AnalyticsInAppPurchasesService::LogStoreShow() {
    CallEachGuarded(_analyticsPurchasing, "LogStoreShow",
                    [](IAnalyticsInAppPurchases& a) { a.LogStoreShow(); });
}

void AnalyticsInAppPurchasesService::LogOfferShow(const std::string& offerType, const std::string& offerName,
                                                  const std::string& productName) {
    // The arguments are captured by reference, which holds only while this call is running; the
    // lambda must not be kept for later.
    CallEachGuarded(_analyticsPurchasing, "LogOfferShow",
                    [&](IAnalyticsInAppPurchases& a) { a.LogOfferShow(offerType, offerName, productName); });
}

void AnalyticsInAppPurchasesService::LogPurchaseInit(
    const std::string& placement, const std::string& productId, const std::string& productName,
    const std::string& currencyCode, const std::string& localizedPrice, const std::string& realPrice) {
    // Argument order matters: all six are strings, so the compiler would accept a swapped pair.
    CallEachGuarded(_analyticsPurchasing, "LogPurchaseInit", [&](IAnalyticsInAppPurchases& a) {
        a.LogPurchaseInit(placement, productId, productName, currencyCode, localizedPrice, realPrice);
    });
}

void AnalyticsInAppPurchasesService::LogPurchaseSuccess(
    const std::string& placement, const std::string& transactionId, const std::string& productId,
    const std::string& productName, const std::string& productType, const std::string& currencyCode,
    const std::string& localizedPrice, const std::string& realPrice) {
    // productType is passed on here even though the base adapter drops it, because the
    // GameAnalytics adapter sends it.
    CallEachGuarded(_analyticsPurchasing, "LogPurchaseSuccess", [&](IAnalyticsInAppPurchases& a) {
        a.LogPurchaseSuccess(placement, transactionId, productId, productName, productType, currencyCode,
                             localizedPrice, realPrice);
    });
}

void AnalyticsInAppPurchasesService::LogPurchaseError(
    const std::string& placement, const std::string& errorMessage, const std::string& productId,
    const std::string& productName, const std::string& currencyCode, const std::string& localizedPrice,
    const std::string& realPrice) {
    // The second argument is the error message, where the success report has the transaction id.
    CallEachGuarded(_analyticsPurchasing, "LogPurchaseError", [&](IAnalyticsInAppPurchases& a) {
        a.LogPurchaseError(placement, errorMessage, productId, productName, currencyCode, localizedPrice,
                           realPrice);
    });
}

} // namespace quendel
