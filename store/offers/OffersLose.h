#pragma once

#include "store/offers/OffersControllerEntry.h"

/// The lose-popup offer rule: each lose popup while the trigger is ready counts; at the required
/// count the offer comes (unless offers are blocked) and the count starts again.
class OffersLose : public OffersControllerEntry {
public:
    bool TryGetOfferOrHandleCounters(const StoreProductConfig*& resultOfferConfig,
                                     std::string& purchasePlace) override;

protected:
    virtual ReactivePropertyInt& ShowPopupCount() = 0;
    virtual ReactivePropertyInt& PoolIndex() = 0;
    virtual std::int32_t RequiredShowPopupCount() const = 0;
};
