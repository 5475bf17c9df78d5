#pragma once

#include "store/offers/OffersControllerEntry.h"

struct OffersConfigMainPermanent;

/// The permanent main-screen offer: after each cooldown the next product becomes the current one,
/// also while offers are blocked (then without a popup).
class OffersMainPermanent final : public OffersControllerEntry {
public:
    static constexpr const char* Place = "special_offer_permanent_main_screen";

    const char* PurchasePlace() const override { return Place; }
    bool TryGetOfferOrHandleCounters(const StoreProductConfig*& resultOfferConfig,
                                     std::string& purchasePlace) override;
    /// The current product, without side effects (a product gone from the catalogue clears it).
    bool TryGetActiveOffer(const StoreProductConfig*& resultOfferConfig, std::string& purchasePlace);

protected:
    ReactivePropertyDateTimeNullable& ReactiveCancelCooldownTime() override;
    const OffersConfig& Config() const override;
    void DoInitialize() override;
};
