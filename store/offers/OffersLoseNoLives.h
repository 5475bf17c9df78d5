/*
 * Binds the shared lose-popup rule to the no-lives case; the counting and giving happen in the
 * base class, while this class only selects the saved properties and the config values.
 */
#pragma once

#include "store/StoreConfig.h"
#include "store/offers/OffersLose.h"
#include "store/offers/SaveDataOffers.h"

/// The lose-popup offer when the player has no lives left.
class OffersLoseNoLives final : public OffersLose {
public:
    // Has to differ from the other triggers' places, since a completed purchase is handled by each
    // trigger whose place equals the message's.
    static constexpr const char* Place = "special_offer_lose_screen_not_enough_life";
    const char* PurchasePlace() const override { return Place; }

protected:
    ReactivePropertyDateTimeNullable& ReactiveCancelCooldownTime() override {
        return Saved().OffersLoseNoLivesCancelCooldownTime;
    }
    const OffersConfig& Config() const override { return Store().OffersConfigLoseNoLives; }
    // This count moves only when this trigger is asked, so has-lives popups do not bring its offer
    // closer.
    ReactivePropertyInt& ShowPopupCount() override { return Saved().OffersLoseNoLivesShowPopupCount; }
    ReactivePropertyInt& PoolIndex() override { return Saved().OffersLoseNoLivesPoolIndex; }
    std::int32_t RequiredShowPopupCount() const override {
        return Store().OffersConfigLoseNoLives.RequiredShowPopupCount;
    }
};
