#pragma once

#include "platform/clients/billing/DecimalPrice.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pr::clients {

class ClientHub;
class Journal;

enum class BillingProductType { Consumable, NonConsumable, Subscription };
std::string_view BillingProductTypeName(BillingProductType type);

/// A product the game asks the store for.
struct BillingProductRequest {
    std::string productId;
    BillingProductType type = BillingProductType::Consumable;
};

/// A product the store knows, with its price in its own currency (ISO 4217 code).
struct BillingProduct {
    std::string productId;
    BillingProductType type = BillingProductType::Consumable;
    DecimalPrice price;
    std::string currencyCode;
};

/// A paid purchase as the store hands it over. The receipt is for a back end to verify; it is made
/// anew for every delivery and is never written anywhere.
struct BillingPurchase {
    std::string productId;
    std::string transactionId;
    std::string receipt;
    BillingProductType type = BillingProductType::Consumable;
    /// Owned from an earlier purchase (a non-consumable delivered again at start).
    bool isRestored = false;
};

enum class PurchaseResult { Success, Cancelled, Declined, NoInternet };
std::string_view PurchaseResultName(PurchaseResult result);

struct PurchaseOutcome {
    PurchaseResult result = PurchaseResult::Success;
    /// Set for a success.
    BillingPurchase purchase;
};

/// Stand-in for the store's billing. Prices come from `store_prices.json` in the resources folder
/// ({"products": [{"productId", "price" (decimal text), "currency"}]}). A paid purchase stays pending
/// until confirmed, and a confirmed non-consumable stays owned; both are kept in <data>/billing.json,
/// so a purchase paid but not confirmed before the game ended is delivered again at the next start,
/// and owned ones come back as restored.
///
/// Scenario section "billing": "initialize" (an outcome: "success", "failure", "never", with
/// "delaySeconds"; ready after 0.3 s by default), "purchaseOutcomes" (a list of "success",
/// "cancelled", "declined", "no_internet", taken one per purchase, the last one repeating) and
/// "purchaseDelaySeconds" (0.5 by default); while the device is offline (the reachability stand-in)
/// every purchase ends with no internet. Every call is journalled; receipts and transaction ids
/// never are.
class BillingClient {
public:
    static constexpr const char* kName = "billing";
    static constexpr const char* kPricesFile = "store_prices.json";
    static constexpr const char* kPurchasesFile = "billing.json";

    using ReadyHandler = std::function<void(bool ready, const std::string& error)>;
    using DeliveryHandler = std::function<void(const BillingPurchase&)>;
    using OutcomeHandler = std::function<void(const PurchaseOutcome&)>;

    explicit BillingClient(ClientHub& hub);
    ~BillingClient();
    BillingClient(const BillingClient&) = delete;
    BillingClient& operator=(const BillingClient&) = delete;

    /// Answers `onReady` in a later frame. Once ready, each purchase pending from an earlier run and
    /// each owned non-consumable among `products` goes to `onDelivered`, in that order.
    void Initialize(std::vector<BillingProductRequest> products, ReadyHandler onReady,
                    DeliveryHandler onDelivered);
    bool IsReady() const { return _isReady; }
    /// None when the store is not ready or has no price for the id.
    const BillingProduct* FindProduct(std::string_view productId) const;
    const std::vector<BillingProduct>& Products() const { return _products; }

    /// Starts a purchase whose one outcome arrives in a later frame; false (and nothing arrives)
    /// when the store is not ready, does not sell the product, or a purchase is under way.
    bool Purchase(const std::string& productId, OutcomeHandler onOutcome);
    bool IsPurchaseUnderWay() const { return _isPurchaseUnderWay; }
    /// Ends a delivered purchase: it is no longer pending (a non-consumable becomes owned).
    void Confirm(const std::string& transactionId);

    std::vector<BillingPurchase> PendingPurchases() const { return _pending; }
    std::vector<BillingPurchase> OwnedPurchases() const { return _owned; }

private:
    void LoadPrices(const std::vector<BillingProductRequest>& requests);
    void LoadPurchases();
    void SavePurchases() const;
    void OnReady(const DeliveryHandler& onDelivered);
    PurchaseResult NextOutcome();
    BillingPurchase Paid(const BillingProduct& product);

    ClientHub& _hub;
    std::unique_ptr<Journal> _journal;
    std::vector<BillingProduct> _products;
    std::vector<BillingPurchase> _pending;
    std::vector<BillingPurchase> _owned;
    size_t _purchasesMade = 0;
    bool _isReady = false;
    bool _isPurchaseUnderWay = false;
    /// Read by answers still queued when the client goes.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace pr::clients
