/*
 * Binds the shared lose-popup rule to the saved count, pool index, cooldown and config of the
 * has-lives case, so its progress is separate from the no-lives trigger.
 */
#pragma once

#include "store/StoreConfig.h"
#include "store/offers/OffersLose.h"
#include "store/offers/SaveDataOffers.h"

/// The lose-popup offer while the player still has lives.
class OffersLoseHasLives final : public OffersLose {
public:
    // Purchases are matched to this trigger by this exact text, which is also the place sent to
    // analytics.
    static constexpr const char* Place = "special_offer_lose_screen";
    const char* PurchasePlace() const override { return Place; }

protected:
    ReactivePropertyDateTimeNullable& ReactiveCancelCooldownTime() override {
        return Saved().OffersLoseHasLivesCancelCooldownTime;
    }
    const OffersConfig& Config() const override { return Store().OffersConfigLoseHasLives; }
    // Returned by reference because the base rule raises and resets the saved count in place.
    ReactivePropertyInt& ShowPopupCount() override { return Saved().OffersLoseHasLivesShowPopupCount; }
    ReactivePropertyInt& PoolIndex() override { return Saved().OffersLoseHasLivesPoolIndex; }
    std::int32_t RequiredShowPopupCount() const override {
        return Store().OffersConfigLoseHasLives.RequiredShowPopupCount;
    }
};
