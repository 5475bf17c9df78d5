/*
 * Declares the purchase adapter that other adapters can derive from, with the event and parameter
 * names it sends. The five reports of the interface are all implemented, so a derived class needs
 * to override only those that differ and can send its own events through the protected provider.
 */
#pragma once

#include "sdk/analytics/purchases/IAnalyticsInAppPurchases.h"

namespace quendel {

// A forward declaration is enough, since the header only keeps a reference; the source file
// includes the full type.
class IAnalytics;

/// The base purchase adapter: one event per report through its provider (borrowed; it outlives
/// the adapter).
class AbstractAnalyticsInAppPurchases : public IAnalyticsInAppPurchases {
public:
    // These texts are what the provider receives, so changing one changes the event name seen by
    // whoever reads the reports.
    static constexpr const char* StoreShowEventName = "iap_open_store";
    static constexpr const char* OfferShowEventName = "iap_offer";
    static constexpr const char* PurchaseInitEventName = "iap_buy";
    static constexpr const char* PurchaseSucceedEventName = "iap_buy_ok";
    static constexpr const char* PurchaseErrorEventName = "iap_buy_error";
    static constexpr const char* OfferTypeParameterName = "type_offer";
    static constexpr const char* OfferNameParameterName = "offer_name";
    // Shared by the offer report and the priced reports; both fill it with the product name, while
    // the product id goes under "sku".
    static constexpr const char* ProductNameParameterName = "product";
    static constexpr const char* ProductIdParameterName = "sku";
    static constexpr const char* PlacementParameterName = "placement";
    static constexpr const char* CurrencyCodeParameterName = "cur";
    // Filled from localizedPrice, in the currency named by "cur"; the next key is filled from
    // realPrice. Both are sent as the texts they arrive as.
    static constexpr const char* LocalizedPriceParameterName = "amt_cur";
    static constexpr const char* RealPriceParameterName = "amt_usd";
    static constexpr const char* ErrorTextParameterName = "error_text";
    static constexpr const char* TransactionIdParameterName = "tr_id";

    // Stores the reference without calling the provider, so the provider need not be initialized
    // yet.
    explicit AbstractAnalyticsInAppPurchases(IAnalytics& analytics) : _analytics(analytics) {}

    void LogStoreShow() override;
    void LogOfferShow(const std::string& offerType, const std::string& offerName,
                      const std::string& productName) override;
    void LogPurchaseInit(const std::string& placement, const std::string& productId,
                         const std::string& productName, const std::string& currencyCode,
                         const std::string& localizedPrice, const std::string& realPrice) override;
    // productType is accepted to match the interface but is not part of the event.
    void LogPurchaseSuccess(const std::string& placement, const std::string& transactionId,
                            const std::string& productId, const std::string& productName,
                            const std::string& productType, const std::string& currencyCode,
                            const std::string& localizedPrice, const std::string& realPrice) override;
    void LogPurchaseError(const std::string& placement, const std::string& errorMessage,
                          const std::string& productId, const std::string& productName,
                          const std::string& currencyCode, const std::string& localizedPrice,
                          const std::string& realPrice) override;

protected:
    // A reference cannot be rebound, so an adapter stays with one provider for life and cannot be
    // copy-assigned.
    IAnalytics& _analytics;
};

} // namespace quendel
