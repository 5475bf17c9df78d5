#pragma once

#include "foundation/utilities/events/Event.h"
#include "platform/clients/billing/BillingClient.h"
#include "store/PurchaseResultMessageType.h"

#include <memory>
#include <string>
#include <string_view>

class PurchaseLedger;
struct StoreConfig;
struct StoreProductConfig;

/// Carries purchases from the player's tap to the grant: one purchase at a time, each ending in
/// exactly one outcome. A completed purchase is granted once (the ledger remembers it), confirmed
/// to the store only once its grant is saved; one the player did not start in this run (paid in an
/// earlier run, delivered again at start) grants its whole content, a restored one only its ad
/// removal; neither sends a message, a popup or a report.
class PurchasesController {
public:
    /// The catalogue and the ledger must outlive the controller; `billing` may be null (no store in
    /// this run: every purchase fails).
    PurchasesController(const StoreConfig& storeConfig, PurchaseLedger& ledger,
                        pr::clients::BillingClient* billing);
    ~PurchasesController();
    PurchasesController(const PurchasesController&) = delete;
    PurchasesController& operator=(const PurchasesController&) = delete;

    /// Starts the store with the catalogue's product list.
    void Start();

    /// The player buys a product at a place ("store" or an offer's place). False when it did not
    /// start: another purchase is under way, the product is not in the catalogue or not sold now;
    /// the last two end as a failure.
    bool MakePurchase(const std::string& productId, const std::string& purchasePlace);
    /// The store's product for an id (price and currency); null when it does not sell it now.
    const pr::clients::BillingProduct* TryGetProductById(std::string_view productId) const;

    /// A paid purchase; `isStartedInThisRun` for the outcome of the player's own purchase.
    void ProcessPurchase(const pr::clients::BillingPurchase& purchase, bool isStartedInThisRun);
    /// Ends the player's purchase as failed: flags cleared, logged, the failure message, a report.
    void HandlePurchaseFailed(const std::string& productId, const std::string& failureMessage,
                              const std::string& failureReason);

    bool IsManualPurchase() const { return _isManualPurchase; }
    bool IsPurchaseInProgress() const { return _isPurchaseInProgress; }
    const std::string& CurrentPurchasePlace() const { return _currentPurchasePlace; }

    Event<PurchaseResultMessageType> EventCanShowMessagePopup;

private:
    void OnOutcome(const std::string& productId, const pr::clients::PurchaseOutcome& outcome);
    /// Grants unless the ledger knows the purchase; answers whether the grant is saved.
    bool GrantOnce(const StoreProductConfig& product, const pr::clients::BillingPurchase& purchase);
    void ReportSuccess(const StoreProductConfig& product, const pr::clients::BillingPurchase& purchase) const;
    void DispatchCompleted(const std::string& productId) const;
    void EndPurchase();

    const StoreConfig& _cachedStoreConfig;
    PurchaseLedger& _ledger;
    pr::clients::BillingClient* _billing;
    bool _isManualPurchase = false;
    bool _isPurchaseInProgress = false;
    std::string _currentPurchasePlace;
    /// Read by store answers that arrive after the controller went.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
