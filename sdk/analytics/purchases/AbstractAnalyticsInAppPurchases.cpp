/*
 * Turns purchase reports into named provider events. Each method builds a local property map, puts
 * its own leading pairs in first, lets AddProductPairs append the five product pairs where the
 * report has a price, and passes the map to SendEvent by pointer. The only state is the borrowed
 * provider, so reports do not depend on one another.
 */
#include "sdk/analytics/purchases/AbstractAnalyticsInAppPurchases.h"

#include "sdk/analytics/IAnalytics.h"

namespace quendel {

namespace {
/// The pairs every priced report ends with, after its own leading pairs.
void AddProductPairs(JsonMap& properties, const std::string& productId, const std::string& productName,
                     const std::string& currencyCode, const std::string& localizedPrice,
                     const std::string& realPrice) {
    using Base = AbstractAnalyticsInAppPurchases;
    // insert_or_assign would overwrite a pair with the same key, so leading pairs must use other
    // keys than these five; placement, tr_id and error_text do.
    properties.insert_or_assign(Base::ProductIdParameterName, productId);
    properties.insert_or_assign(Base::ProductNameParameterName, productName);
    properties.insert_or_assign(Base::CurrencyCodeParameterName, currencyCode);
    properties.insert_or_assign(Base::LocalizedPriceParameterName, localizedPrice);
    properties.insert_or_assign(Base::RealPriceParameterName, realPrice);
}
} // namespace

// The one report without properties: the provider gets a null pointer, not an empty map.
void AbstractAnalyticsInAppPurchases::LogStoreShow() { _analytics.SendEvent(StoreShowEventName, nullptr); }

void AbstractAnalyticsInAppPurchases::LogOfferShow(const std::string& offerType, const std::string& offerName,
                                                   const std::string& productName) {
    // An offer has no price, so it does not go through AddProductPairs and carries only these
    // three pairs.
    JsonMap properties{{OfferTypeParameterName, offerType},
                       {OfferNameParameterName, offerName},
                       {ProductNameParameterName, productName}};
    _analytics.SendEvent(OfferShowEventName, &properties);
}

void AbstractAnalyticsInAppPurchases::LogPurchaseInit(
    const std::string& placement, const std::string& productId, const std::string& productName,
    const std::string& currencyCode, const std::string& localizedPrice, const std::string& realPrice) {
    // The finished map holds six pairs: placement, sku, product, cur, amt_cur and amt_usd.
    JsonMap properties{{PlacementParameterName, placement}};
    AddProductPairs(properties, productId, productName, currencyCode, localizedPrice, realPrice);
    _analytics.SendEvent(PurchaseInitEventName, &properties);
}

// The unnamed parameter is the product type, which this event leaves out; an adapter that needs it
// has to override the method.
void AbstractAnalyticsInAppPurchases::LogPurchaseSuccess(
    const std::string& placement, const std::string& transactionId, const std::string& productId,
    const std::string& productName, const std::string&, const std::string& currencyCode,
    const std::string& localizedPrice, const std::string& realPrice) {
    // The transaction id makes this report seven pairs long, against six for the purchase start.
    JsonMap properties{{PlacementParameterName, placement}, {TransactionIdParameterName, transactionId}};
    AddProductPairs(properties, productId, productName, currencyCode, localizedPrice, realPrice);
    _analytics.SendEvent(PurchaseSucceedEventName, &properties);
}

void AbstractAnalyticsInAppPurchases::LogPurchaseError(
    const std::string& placement, const std::string& errorMessage, const std::string& productId,
    const std::string& productName, const std::string& currencyCode, const std::string& localizedPrice,
    const std::string& realPrice) {
    // The error text takes the place that the transaction id has in the success report; the
    // message is passed on unchanged, even when empty.
    JsonMap properties{{PlacementParameterName, placement}, {ErrorTextParameterName, errorMessage}};
    AddProductPairs(properties, productId, productName, currencyCode, localizedPrice, realPrice);
    _analytics.SendEvent(PurchaseErrorEventName, &properties);
}

} // namespace quendel
