/*
 * Moves a lasting main-screen product on after each cooldown. The product has no end time: its
 * saved id stays until the next pick replaces it or the catalogue no longer has it.
 */
#include "store/offers/OffersMainPermanent.h"

#include "store/StoreConfig.h"
#include "store/offers/SaveDataOffers.h"

ReactivePropertyDateTimeNullable& OffersMainPermanent::ReactiveCancelCooldownTime() {
    return Saved().OffersMainPermanentCancelCooldownTime;
}

const OffersConfig& OffersMainPermanent::Config() const { return Store().OffersConfigMainPermanent; }

void OffersMainPermanent::DoInitialize() {
    // On a first start a cooldown begins instead of an immediate offer.
    if (!Saved().OffersMainPermanentCancelCooldownTime.Value()) SetupFollowingCancelCooldownTime(false);
}

bool OffersMainPermanent::TryGetOfferOrHandleCounters(const StoreProductConfig*& resultOfferConfig,
                                                      std::string& purchasePlace) {
    resultOfferConfig = nullptr;
    purchasePlace = Place;
    if (!IsOffersActivated() || IsCooldownActive()) return false;
    // Run without asking about the block first, so index, product, report and cooldown all
    // advance. While blocked, the result pointer is therefore set although the method returns
    // false.
    resultOfferConfig = TryGiveNextOffer(Saved().OffersMainPermanentPoolIndex, [this](const std::string& id) {
        Saved().OffersMainPermanentActiveProductId.SetValue(id);
    });
    // While offers are blocked the product still moves on, but no popup opens.
    return resultOfferConfig && !IsBlocked();
}

bool OffersMainPermanent::TryGetActiveOffer(const StoreProductConfig*& resultOfferConfig,
                                            std::string& purchasePlace) {
    purchasePlace = Place;
    // Below the activation level a saved product is hidden but not cleared.
    resultOfferConfig =
        IsOffersActivated() ? ActiveOffer(Saved().OffersMainPermanentActiveProductId) : nullptr;
    return resultOfferConfig != nullptr;
}
