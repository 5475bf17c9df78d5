/*
 * Maps a purchase result to its localisation term and translates it when a UI system is there.
 */
#include "store/UIStoreConfig.h"

#include "platform/ui/UISystem.h"

std::string UIStoreConfig::GetPopupMessage(PurchaseResultMessageType messageType) const {
    const std::string* term = nullptr;
    switch (messageType) {
    case PurchaseResultMessageType::PurchaseSuccess:
        term = &LocalizedPurchaseSuccess;
        break;
    case PurchaseResultMessageType::PurchaseFailed:
        term = &LocalizedPurchaseFailed;
        break;
    case PurchaseResultMessageType::NoInternet:
        term = &LocalizedNoInternet;
        break;
    case PurchaseResultMessageType::None:
        return {};
    }
    // Reached with null only by a value outside the cases above.
    if (!term) return {};
    pr::UISystem* ui = pr::UISystem::TryCurrent();
    // Without a UI system the term itself is returned, such as "message_no_internet".
    return ui ? ui->GetLocalization().Get(*term) : *term;
}
