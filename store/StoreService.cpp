/*
 * Builds the store's parts, passes purchase calls on to the purchases controller and shows
 * purchase results in a popup. Load creates the ledger, the purchases and the offers in that
 * order, and UnLoad takes them down in reverse. Calls that buy or look up a product belong between
 * the two, as the controller exists only then.
 */
#include "store/StoreService.h"

#include "economy/app/EconomicsApp.h"
#include "foundation/app/ServiceLocator.h"
#include "foundation/save/SaveLoadService.h"
#include "foundation/ui/UI.h"
#include "foundation/ui/widgets/UIMessagePopup.h"
#include "store/PurchaseLedger.h"
#include "store/PurchasesController.h"
#include "store/StoreConfig.h"
#include "store/offers/OffersController.h"

namespace {
constexpr const char* MessagePopupId = "MessagePopup";
}

StoreService::StoreService() = default;
StoreService::~StoreService() = default;

void StoreService::Load(const IDateTimeService& dateTimeService, SaveLoadService& saveLoadService,
                        const ProgressLevelService& progressLevelService, pr::IPreferenceStore& store,
                        pr::clients::BillingClient* billing) {
    _cachedStoreConfig = &ResolveService<EconomicsApp>()->Config().Store;
    // Created before the purchases controller, which keeps a reference to it.
    _ledger = std::make_unique<PurchaseLedger>(store);
    _purchasesController = std::make_unique<PurchasesController>(*_cachedStoreConfig, *_ledger, billing);
    // Subscribed before Start, so the handler is in place for whatever the controller raises from
    // then on.
    _purchasesController->EventCanShowMessagePopup.Add({this, &StoreService::OnCanShowMessagePopup});
    _purchasesController->Start();
    _offersController = std::make_unique<OffersController>();
    _offersController->Initialize(*_cachedStoreConfig, dateTimeService,
                                  *saveLoadService.GetSaveModel<SaveModelOffers>(), progressLevelService);
}

// Each part is tested first, so a call without Load, or a second call, does nothing. The ledger
// goes last because the purchases controller still refers to it.
void StoreService::UnLoad() {
    if (_purchasesController)
        _purchasesController->EventCanShowMessagePopup.Remove({this, &StoreService::OnCanShowMessagePopup});
    if (_offersController) _offersController->DeInitialize();
    _offersController.reset();
    _purchasesController.reset();
    _ledger.reset();
}

bool StoreService::MakePurchase(const std::string& productId, const std::string& purchasePlace) {
    return _purchasesController->MakePurchase(productId, purchasePlace);
}

const pr::clients::BillingProduct* StoreService::TryGetProductById(std::string_view id) const {
    return _purchasesController->TryGetProductById(id);
}

void StoreService::OnCanShowMessagePopup(PurchaseResultMessageType messageType) {
    UI* ui = UI::Instance();
    // With no UI the message is dropped; it is not kept for later.
    if (!ui) return;
    UIMessagePopup::UIContext context;
    context.MessageText = _cachedUIStoreConfig.GetPopupMessage(messageType);
    // The UI is looked up again because this runs later, when the earlier pointer may no longer
    // hold. Nothing is captured, so the callback does not depend on this service still being
    // alive.
    context.OnCompletedShow = [] {
        if (UI* open = UI::Instance()) open->ClosePopup(MessagePopupId);
    };
    ui->OpenPopup(MessagePopupId, context);
}
