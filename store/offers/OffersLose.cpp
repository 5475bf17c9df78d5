/*
 * Counts lose popups in a saved property that the derived trigger supplies, and gives a pool offer
 * when the required count is reached.
 */
#include "store/offers/OffersLose.h"

#include "foundation/utilities/reactive/ReactivePropertyInt.h"

#include <cstdint>
#include <limits>

bool OffersLose::TryGetOfferOrHandleCounters(const StoreProductConfig*& resultOfferConfig,
                                             std::string& purchasePlace) {
    resultOfferConfig = nullptr;
    purchasePlace = PurchasePlace();
    if (!IsOffersActivated() || IsCooldownActive()) return false;
    ReactivePropertyInt& count = ShowPopupCount();
    // The count stops at the largest value instead of overflowing.
    count.SetValue(count.Value() < std::numeric_limits<std::int32_t>::max() ? count.Value() + 1
                                                                            : count.Value());
    if (count.Value() < RequiredShowPopupCount()) return false;
    if (!IsBlocked()) resultOfferConfig = TryGiveNextOffer(PoolIndex(), {});
    // Reset even when blocked or when the pool gave nothing: with a required count of 3, a blocked
    // third popup means three more.
    count.SetValue(0);
    return resultOfferConfig != nullptr;
}
