#pragma once

#include "foundation/app/IService.h"
#include "store/PurchaseResultMessageType.h"
#include "store/UIStoreConfig.h"

#include <memory>
#include <string>
#include <string_view>

namespace pr {
class IPreferenceStore;
}
namespace pr::clients {
class BillingClient;
struct BillingProduct;
} // namespace pr::clients

class IDateTimeService;
class OffersController;
class ProgressLevelService;
class PurchaseLedger;
class PurchasesController;
class SaveLoadService;
struct StoreConfig;

/// The store: the catalogue (the `StoreConfig` section of the economy's configuration), purchases
/// and their grants, the result messages, and the offers.
class StoreService final : public IService {
public:
    StoreService();
    ~StoreService() override;
    StoreService(const StoreService&) = delete;
    StoreService& operator=(const StoreService&) = delete;

    /// Takes the catalogue from the registered `EconomicsApp`, opens the purchase ledger in `store`,
    /// starts the purchases over `billing` (none: nothing can be bought) and the offers. Everything
    /// passed must outlive the service until `UnLoad`.
    void Load(const IDateTimeService& dateTimeService, SaveLoadService& saveLoadService,
              const ProgressLevelService& progressLevelService, pr::IPreferenceStore& store,
              pr::clients::BillingClient* billing);
    void UnLoad();

    const StoreConfig& GetStoreConfig() const { return *_cachedStoreConfig; }
    const UIStoreConfig& GetUIStoreConfig() const { return _cachedUIStoreConfig; }
    OffersController& Offers() { return *_offersController; }
    PurchasesController& Purchases() { return *_purchasesController; }

    /// The player buys a product at a place; see `PurchasesController::MakePurchase`.
    bool MakePurchase(const std::string& productId, const std::string& purchasePlace);
    const pr::clients::BillingProduct* TryGetProductById(std::string_view id) const;

    /// Opens "MessagePopup" with the result's text; it closes itself once shown.
    void OnCanShowMessagePopup(PurchaseResultMessageType messageType);

private:
    const StoreConfig* _cachedStoreConfig = nullptr;
    UIStoreConfig _cachedUIStoreConfig;
    std::unique_ptr<PurchaseLedger> _ledger;
    std::unique_ptr<PurchasesController> _purchasesController;
    std::unique_ptr<OffersController> _offersController;
};
