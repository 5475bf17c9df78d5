/*
 * Gives a daily offer and ends it by time or purchase. A given offer saves its product id and end
 * time, then a background routine polls the clock until that end and clears the id. A non-empty
 * saved id is what marks an offer as running, so each way of ending it writes an empty string.
 * Setting a new end stops the previous routine first, which leaves one active routine at most.
 */
#include "store/offers/OffersMainDaily.h"

#include "platform/tasks/Flows.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"
#include "store/StoreConfig.h"
#include "store/offers/SaveDataOffers.h"

#include <algorithm>
#include <chrono>

namespace {

/// Wakes every interval until the offer's end has come or the routine is stopped.
pr::Task<void> ExpiryRoutine(std::shared_ptr<bool> stopped, std::function<bool()> isDue,
                             std::function<void()> expire) {
    // The flag is shared because the routine can wake after the trigger is gone. It is read after
    // each delay and before the callbacks, which use the trigger.
    while (!*stopped) {
        if (isDue()) {
            expire();
            co_return;
        }
        co_await pr::Delay(OffersMainDaily::ExpireCheckIntervalInMilliSec);
    }
}

} // namespace

OffersMainDaily::~OffersMainDaily() { StopExpiry(); }

ReactivePropertyDateTimeNullable& OffersMainDaily::ReactiveCancelCooldownTime() {
    return Saved().OffersMainDailyCancelCooldownTime;
}

const OffersConfig& OffersMainDaily::Config() const { return DailyConfig(); }
const OffersConfigMainDaily& OffersMainDaily::DailyConfig() const { return Store().OffersConfigMainDaily; }

void OffersMainDaily::DoInitialize() {
    // On a first start the cooldown begins now, so the first offer comes only after it.
    if (!Saved().OffersMainDailyCancelCooldownTime.Value()) SetupFollowingCancelCooldownTime(false);
    const auto& savedExpire = Saved().OffersMainDailyExpireTime.Value();
    // A saved end that has already passed clears the offer at once; one still ahead resumes the
    // countdown.
    SetCachedExpireTime(savedExpire ? *savedExpire : Now() + std::chrono::seconds(10));
}

void OffersMainDaily::DoDeInitialize() { StopExpiry(); }

// The end becomes the current time, so the bought offer is cleared directly, without the expiry
// event.
void OffersMainDaily::DoHandleCompletedPurchase() { SetupExpireTime(true); }

bool OffersMainDaily::TryGetOfferOrHandleCounters(const StoreProductConfig*& resultOfferConfig,
                                                  std::string& purchasePlace) {
    resultOfferConfig = nullptr;
    purchasePlace = Place;
    if (!IsOffersActivated() || IsCooldownActive() || IsBlocked()) return false;
    resultOfferConfig = TryGiveNextOffer(Saved().OffersMainDailyPoolIndex, [this](const std::string& id) {
        Saved().OffersMainDailyActiveProductId.SetValue(id);
    });
    if (!resultOfferConfig) return false;
    // Follows the saving of the product id, because an end that is not in the future clears that
    // id again.
    SetupExpireTime(false);
    return true;
}

bool OffersMainDaily::TryGetActiveOffer(const StoreProductConfig*& resultOfferConfig,
                                        std::string& purchasePlace) {
    purchasePlace = Place;
    resultOfferConfig = IsOffersActivated() ? ActiveOffer(Saved().OffersMainDailyActiveProductId) : nullptr;
    return resultOfferConfig != nullptr;
}

bool OffersMainDaily::TryGetActiveExpireTime(pr::Ticks& durationUntilEnd) const {
    // An end that has passed but was not yet noticed by the polling gives zero rather than a
    // negative time.
    durationUntilEnd = std::max(pr::Ticks::zero(), _cachedExpireTime - Now());
    const auto& active = Saved().OffersMainDailyActiveProductId.Value();
    return active && !active->empty();
}

void OffersMainDaily::SetupExpireTime(bool isSetToNow) {
    const pr::DateTime end = CappedAtMidnight(Now(), isSetToNow ? 0 : DailyConfig().GetExpireDurationInMin());
    Saved().OffersMainDailyExpireTime.SetValue(end);
    SetCachedExpireTime(end);
}

void OffersMainDaily::SetCachedExpireTime(pr::DateTime expireTime) {
    _cachedExpireTime = expireTime;
    StopExpiry();
    if (expireTime <= Now()) {
        Saved().OffersMainDailyActiveProductId.SetValue(std::string());
        return;
    }
    // Each countdown gets a new flag. Setting the old one back to false would let a routine still
    // waiting in its delay carry on beside the new one.
    _expiryStopped = std::make_shared<bool>(false);
    pr::Forget(ExpiryRoutine(
        _expiryStopped, [this] { return Now() >= _cachedExpireTime; }, [this] { Expire(); }));
}

void OffersMainDaily::StopExpiry() {
    // The routine holds its own reference, so it still sees the stop after this one is released.
    if (_expiryStopped) *_expiryStopped = true;
    _expiryStopped.reset();
}

void OffersMainDaily::Expire() {
    // The flag is dropped and the id cleared before the event, so a handler sees no running offer,
    // and the flag of a new offer it starts is kept.
    _expiryStopped.reset();
    Saved().OffersMainDailyActiveProductId.SetValue(std::string());
    EventExpireTimerCompleted.Invoke();
}
