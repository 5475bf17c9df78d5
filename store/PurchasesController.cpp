/*
 * Takes purchases from request to grant, confirmation and report, with at most one started
 * purchase at a time. Start hands the catalogue to the billing client and listens for purchases it
 * delivers by itself; MakePurchase starts one and gets its end through OnOutcome. Both routes meet
 * in ProcessPurchase, which grants through the ledger and confirms a purchase only when GrantOnce
 * reports success and it is not a restored one. Started purchases also bring analytics, a
 * completion message and a popup; delivered ones do not. Start comes first, since it gives the
 * client its product list.
 */
#include "store/PurchasesController.h"

#include "economy/analytics/AnalyticsWrapperService.h"
#include "foundation/app/ServiceLocator.h"
#include "foundation/messages/MessageExt.h"
#include "foundation/messages/StoreMessages.h"
#include "platform/log/Log.h"
#include "store/PurchaseLedger.h"
#include "store/StoreConfig.h"

#include <fmt/format.h>

#include <exception>

using pr::clients::BillingPurchase;
using pr::clients::PurchaseOutcome;
using pr::clients::PurchaseResult;

namespace {

// Analytics is optional: without a registered service this gives null, and each caller then skips
// its report while the purchase goes on.
AnalyticsWrapperService* Analytics() {
    return IsServiceRegistered<AnalyticsWrapperService>() ? ResolveService<AnalyticsWrapperService>()
                                                          : nullptr;
}

} // namespace

PurchasesController::PurchasesController(const StoreConfig& storeConfig, PurchaseLedger& ledger,
                                         pr::clients::BillingClient* billing)
    : _cachedStoreConfig(storeConfig), _ledger(ledger), _billing(billing) {}

// The billing callbacks test their copy of this flag before they touch the controller, so an
// answer that comes after its end does nothing.
PurchasesController::~PurchasesController() { *_alive = false; }

void PurchasesController::Start() {
    if (!_billing) {
        pr::Log::Warning("Store: no store billing in this run; nothing can be bought");
        return;
    }
    std::vector<pr::clients::BillingProductRequest> products;
    for (const auto& product : _cachedStoreConfig.GetProductPurchaseList())
        products.push_back({product.ProductId, product.ProductType});
    _billing->Initialize(
        std::move(products),
        [alive = _alive](bool ready, const std::string& error) {
            if (*alive && !ready) pr::Log::Error(fmt::format("Store: the store did not start ({})", error));
        },
        [this, alive = _alive](const BillingPurchase& purchase) {
            // False marks a purchase that MakePurchase did not ask for, such as one left
            // unconfirmed by an earlier run: it is granted without popup, message or success
            // report.
            if (*alive) ProcessPurchase(purchase, false);
        });
}

const pr::clients::BillingProduct* PurchasesController::TryGetProductById(std::string_view productId) const {
    // Without billing no product is ever found, so MakePurchase stops at its product check and
    // does not reach the billing call.
    return _billing ? _billing->FindProduct(productId) : nullptr;
}

bool PurchasesController::MakePurchase(const std::string& productId, const std::string& purchasePlace) {
    // This check comes before any state changes, because the running purchase still needs its
    // purchase place for its own report.
    if (_isPurchaseInProgress) {
        pr::Log::Warning(fmt::format("Store: a purchase is under way; \"{}\" is not started", productId));
        return false;
    }
    if (!_cachedStoreConfig.GetProductConfig(productId)) {
        pr::Log::Error(fmt::format("Store: \"{}\" is not in the catalogue; nothing is bought", productId));
        EventCanShowMessagePopup.Invoke(PurchaseResultMessageType::PurchaseFailed);
        return false;
    }
    // Stored before the product check, since HandlePurchaseFailed puts the place in its report.
    _currentPurchasePlace = purchasePlace;
    if (!TryGetProductById(productId)) {
        HandlePurchaseFailed(productId, "the store does not sell this product now", "ProductUnavailable");
        return false;
    }
    _isManualPurchase = true;
    // Set before the billing call: if the outcome came inside that call, setting it afterwards
    // would leave a finished purchase marked as under way and block the next ones.
    _isPurchaseInProgress = true;
    if (AnalyticsWrapperService* analytics = Analytics()) {
        const auto* sold = TryGetProductById(productId);
        const StoreProductConfig* product = _cachedStoreConfig.GetProductConfig(productId);
        analytics->PurchaseInitiate({purchasePlace, productId, product->ProductId, sold->currencyCode,
                                     sold->price.ToDouble(), product->GetDefaultPriceAsFloat()});
    }
    // True means only that the purchase has started; its result comes later through OnOutcome.
    const bool started =
        _billing->Purchase(productId, [this, alive = _alive, productId](const PurchaseOutcome& o) {
            if (*alive) OnOutcome(productId, o);
        });
    if (!started)
        HandlePurchaseFailed(productId, "the store refused to start the purchase", "PurchasingUnavailable");
    return started;
}

// Each result ends in EndPurchase, here or in the method called; a new result needs the same, or
// MakePurchase would refuse all later purchases.
void PurchasesController::OnOutcome(const std::string& productId, const PurchaseOutcome& outcome) {
    switch (outcome.result) {
    case PurchaseResult::Success:
        ProcessPurchase(outcome.purchase, true);
        return;
    case PurchaseResult::Cancelled:
        // A cancelled purchase takes the same path and shows the same popup as a declined one;
        // only the reason tells them apart in the log and analytics.
        HandlePurchaseFailed(productId, "", "UserCancelled");
        return;
    case PurchaseResult::Declined:
        HandlePurchaseFailed(productId, "", "PaymentDeclined");
        return;
    case PurchaseResult::NoInternet:
        // A lost connection is logged as a warning, sends no PurchaseError and has its own popup,
        // so it does not go through HandlePurchaseFailed.
        pr::Log::Warning(fmt::format("Store: no internet; \"{}\" is not bought", productId));
        EndPurchase();
        EventCanShowMessagePopup.Invoke(PurchaseResultMessageType::NoInternet);
        return;
    }
}

void PurchasesController::ProcessPurchase(const BillingPurchase& purchase, bool isStartedInThisRun) {
    const StoreProductConfig* product = _cachedStoreConfig.GetProductConfig(purchase.productId);
    if (!product) {
        // Paid but unknown here: nothing to grant, so it stays unconfirmed for a catalogue that has it.
        pr::Log::Error(fmt::format("Store: a completed purchase of \"{}\", which is not in the catalogue, is "
                                   "neither granted nor confirmed",
                                   purchase.productId));
        if (isStartedInThisRun) {
            EndPurchase();
            EventCanShowMessagePopup.Invoke(PurchaseResultMessageType::PurchaseFailed);
        }
        return;
    }
    // The grant comes before any report. Its result decides only the confirmation: a player whose
    // purchase could not be saved has the goods and still sees success.
    const bool isSaved = GrantOnce(*product, purchase);
    if (isStartedInThisRun) {
        ReportSuccess(*product, purchase);
        DispatchCompleted(purchase.productId);
        // Comes after the report and the message, which read the current purchase place, and
        // before the popup. A handler of the message is thus still refused a new purchase, while a
        // handler of the popup can start one.
        EndPurchase();
        EventCanShowMessagePopup.Invoke(PurchaseResultMessageType::PurchaseSuccess);
    }
    // Unsaved, the purchase stays pending: the next run delivers it again and grants what this
    // run could not keep.
    if (isSaved && !purchase.isRestored && _billing) _billing->Confirm(purchase.transactionId);
}

// Answers whether the purchase may be confirmed, not whether something was given: one granted
// before also gives true, so a repeated delivery can be confirmed and closed.
bool PurchasesController::GrantOnce(const StoreProductConfig& product, const BillingPurchase& purchase) {
    switch (_ledger.StateOf(purchase.transactionId)) {
    case PurchaseLedger::State::Granted:
        pr::Log::Info(fmt::format("Store: \"{}\" was granted before; not again", purchase.productId));
        return true;
    case PurchaseLedger::State::Granting:
        // An earlier run ended inside this grant. Which of its parts were saved is unknown; granting
        // again could give them twice, so it is closed as granted and left for support to settle.
        pr::Log::Warning(
            fmt::format("Store: an earlier run ended while granting \"{}\"; it is not granted again",
                        purchase.productId));
        return _ledger.MarkGranted(purchase.transactionId);
    case PurchaseLedger::State::None:
        break;
    }
    // Entered before Acquire, so that a run ending midway leaves Granting behind and the next
    // delivery does not give the goods twice.
    bool isSaved = _ledger.MarkGranting(purchase.transactionId, purchase.productId);
    product.Acquire(purchase.isRestored);
    // MarkGranted stands first because && would skip it after a failed first save. If only the
    // first save fails, the result is still false and the purchase stays unconfirmed; when
    // delivered again it is found as Granted and confirmed without a second grant.
    isSaved = _ledger.MarkGranted(purchase.transactionId) && isSaved;
    if (!isSaved)
        pr::Log::Error(
            fmt::format("Store: the grant of \"{}\" is not saved; it stays unconfirmed", purchase.productId));
    return isSaved;
}

void PurchasesController::ReportSuccess(const StoreProductConfig& product,
                                        const BillingPurchase& purchase) const {
    AnalyticsWrapperService* analytics = Analytics();
    if (!analytics) return;
    const pr::clients::BillingProduct* sold = TryGetProductById(purchase.productId);
    AnalyticsPurchaseSuccess report;
    report.Placement = _currentPurchasePlace;
    report.TransactionId = purchase.transactionId;
    report.ProductId = purchase.productId;
    report.ProductName = product.ProductId;
    report.ProductType = std::string(pr::clients::BillingProductTypeName(purchase.type));
    // The store's record may be gone by now; the report then goes out with no currency and a
    // localized price of 0, while RealPrice still comes from the catalogue.
    report.CurrencyCode = sold ? sold->currencyCode : "";
    report.Receipt = purchase.receipt;
    report.LocalizedPrice = sold ? sold->price.ToDouble() : 0.0;
    report.RealPrice = product.GetDefaultPriceAsFloat();
    analytics->PurchaseSuccess(report);
}

// An exception leaving this method would skip the caller's EndPurchase, popup and confirmation.
void PurchasesController::DispatchCompleted(const std::string& productId) const {
    // The grant is saved whatever a handler does; one that throws is logged and the purchase ends.
    try {
        MessagePurchaseCompletedSuccessfully message;
        message.ProductId = productId;
        message.PurchasePlace = _currentPurchasePlace;
        MessageExt::DispatchMessage(message);
    } catch (const std::exception& error) {
        pr::Log::Error(fmt::format("Store: a handler of the completed purchase failed: {}", error.what()));
    }
}

void PurchasesController::HandlePurchaseFailed(const std::string& productId,
                                               const std::string& failureMessage,
                                               const std::string& failureReason) {
    // Also called for failures before the purchase was marked as under way, where clearing the
    // flags changes nothing.
    EndPurchase();
    pr::Log::Error(fmt::format("{}: Purchase Failed: Product:{} Message: {} Reason: {}", "Store", productId,
                               failureMessage, failureReason));
    EventCanShowMessagePopup.Invoke(PurchaseResultMessageType::PurchaseFailed);
    const StoreProductConfig* product = _cachedStoreConfig.GetProductConfig(productId);
    AnalyticsWrapperService* analytics = Analytics();
    // The log line and the popup come before this exit, so they do not depend on analytics or on a
    // catalogue entry.
    if (!product || !analytics) return;
    const pr::clients::BillingProduct* sold = TryGetProductById(productId);
    analytics->PurchaseError({_currentPurchasePlace, failureReason, productId, product->ProductId,
                              sold ? sold->currencyCode : "", sold ? sold->price.ToDouble() : 0.0,
                              product->GetDefaultPriceAsFloat()});
}

void PurchasesController::EndPurchase() {
    _isManualPurchase = false;
    _isPurchaseInProgress = false;
}
