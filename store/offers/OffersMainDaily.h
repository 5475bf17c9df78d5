#pragma once

#include "foundation/utilities/events/Event.h"
#include "platform/datetime/DateTime.h"
#include "store/offers/OffersControllerEntry.h"

#include <memory>

struct OffersConfigMainDaily;

/// The daily main-screen offer: given after its cooldown, it runs until it expires (at the latest at
/// midnight) or is bought.
class OffersMainDaily final : public OffersControllerEntry {
public:
    static constexpr const char* Place = "special_offer_daily_main_screen";
    /// How often the running offer's end is looked for.
    static constexpr std::int64_t ExpireCheckIntervalInMilliSec = 125;

    ~OffersMainDaily() override;

    const char* PurchasePlace() const override { return Place; }
    bool TryGetOfferOrHandleCounters(const StoreProductConfig*& resultOfferConfig,
                                     std::string& purchasePlace) override;
    /// The offer running now, without side effects (a product gone from the catalogue clears it).
    bool TryGetActiveOffer(const StoreProductConfig*& resultOfferConfig, std::string& purchasePlace);
    /// The time left of the running offer, never below 0; false when none runs.
    bool TryGetActiveExpireTime(pr::Ticks& durationUntilEnd) const;

    /// Raised when a running offer ends by expiring.
    Event<> EventExpireTimerCompleted;

protected:
    ReactivePropertyDateTimeNullable& ReactiveCancelCooldownTime() override;
    const OffersConfig& Config() const override;
    void DoInitialize() override;
    void DoDeInitialize() override;
    void DoHandleCompletedPurchase() override;

private:
    const OffersConfigMainDaily& DailyConfig() const;
    void SetupExpireTime(bool isSetToNow);
    void SetCachedExpireTime(pr::DateTime expireTime);
    void StopExpiry();
    void Expire();

    pr::DateTime _cachedExpireTime;
    std::shared_ptr<bool> _expiryStopped;
};
