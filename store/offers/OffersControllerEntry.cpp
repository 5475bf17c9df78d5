/*
 * Holds what the triggers share: the level check, the cooldown, the giving of a pool offer and the
 * lookup of a running one. Derived triggers supply the config and the saved properties through
 * virtual methods, and call TryGiveNextOffer once their own conditions hold. The cooldown end is
 * kept in the save data and in a cached copy, and IsCooldownActive reads only the copy.
 */
#include "store/offers/OffersControllerEntry.h"

#include "economy/analytics/AnalyticsWrapperService.h"
#include "economy/progress/ProgressLevelService.h"
#include "foundation/app/ServiceLocator.h"
#include "foundation/messages/StoreMessages.h"
#include "foundation/timers/IDateTimeService.h"
#include "platform/log/Log.h"
#include "store/StoreConfig.h"
#include "store/offers/OffersController.h"
#include "store/offers/SaveDataOffers.h"

#include <fmt/format.h>

#include <chrono>

void OffersControllerEntry::Initialize(const StoreConfig& storeConfig, OffersController& offersController,
                                       const IDateTimeService& dateTimeService,
                                       SaveModelOffers& saveModelOffers,
                                       const ProgressLevelService& progressLevelService) {
    _cachedStoreConfig = &storeConfig;
    _cachedOffersController = &offersController;
    _cachedDateTimeService = &dateTimeService;
    _cachedSaveModelOffers = &saveModelOffers;
    _cachedProgressLevelService = &progressLevelService;
    SetupCachedCooldownTime();
    // Runs last because a trigger's own setup uses the pointers stored above and may start a first
    // cooldown, which replaces the cached time just loaded.
    DoInitialize();
}

void OffersControllerEntry::HandleCompletedPurchase(const MessagePurchaseCompletedSuccessfully& message) {
    // The controller hands each purchase to all its triggers; the place string selects the one
    // that reports it and reacts.
    if (message.PurchasePlace != PurchasePlace()) return;
    if (IsServiceRegistered<AnalyticsWrapperService>())
        ResolveService<AnalyticsWrapperService>()->OfferPurchased(message.PurchasePlace, message.ProductId);
    DoHandleCompletedPurchase();
}

bool OffersControllerEntry::IsOffersActivated() const {
    return Progress().LevelNumber() >= Config().ActivateOffersFromLevelNumber;
}

// The end itself is already outside the cooldown, so an end equal to the current time means ready.
bool OffersControllerEntry::IsCooldownActive() const { return Now() < _cancelCooldownTime; }

bool OffersControllerEntry::IsBlocked() const { return _cachedOffersController->IsOffersBlocked(); }

pr::DateTime OffersControllerEntry::Now() const { return _cachedDateTimeService->Now(); }

SaveDataOffers& OffersControllerEntry::Saved() const { return _cachedSaveModelOffers->Data(); }

void OffersControllerEntry::SetupCachedCooldownTime() {
    const auto& saved = ReactiveCancelCooldownTime().Value();
    // A trigger without a saved cooldown starts out ready, unless its DoInitialize starts one.
    _cancelCooldownTime = saved ? *saved : Now();
}

// Starting at 23:30, 60 minutes would end at 00:30 and is cut to 00:00, while 20 minutes ends at
// 23:50 unchanged. The midnight is taken from the clock's current day, not from the day of the
// start value.
pr::DateTime OffersControllerEntry::CappedAtMidnight(pr::DateTime start, std::int32_t minutes) const {
    const pr::DateTime end = start + std::chrono::minutes(minutes);
    const pr::DateTime comingMidnight = _cachedDateTimeService->Today().AddDays(1);
    return end > comingMidnight ? comingMidnight : end;
}

void OffersControllerEntry::SetupFollowingCancelCooldownTime(bool isSetToNow) {
    // Zero minutes puts the end at the current time, so the cooldown is over at once.
    const pr::DateTime end = CappedAtMidnight(Now(), isSetToNow ? 0 : Config().CooldownDurationInMin);
    ReactiveCancelCooldownTime().SetValue(end);
    _cancelCooldownTime = end;
}

const StoreProductConfig*
OffersControllerEntry::TryGiveNextOffer(ReactivePropertyInt& poolIndex,
                                        const std::function<void(const std::string&)>& saveOwn) {
    std::string productId;
    std::int32_t index = 0;
    // The pick goes into a local index first. The saved index, the report and the cooldown change
    // only after the product is found, so a failed pick leaves the trigger as it was and the next
    // attempt starts from the same index.
    if (!Config().TryGetNextOffer(poolIndex.Value(), productId, index)) return nullptr;
    const StoreProductConfig* product = Store().GetProductConfig(productId);
    if (!product) {
        // The catalogue is checked against the pools at load; this is only reached by a pool
        // provider that names an unknown product.
        pr::Log::Error(fmt::format("Offers: {} names \"{}\", which is not in the catalogue", PurchasePlace(),
                                   productId));
        return nullptr;
    }
    poolIndex.SetValue(index);
    // A trigger with nothing of its own to save passes an empty function, which must not be
    // called.
    if (saveOwn) saveOwn(productId);
    if (IsServiceRegistered<AnalyticsWrapperService>())
        ResolveService<AnalyticsWrapperService>()->OfferShow(PurchasePlace(), productId);
    SetupFollowingCancelCooldownTime(false);
    return product;
}

const StoreProductConfig* OffersControllerEntry::ActiveOffer(ReactivePropertyString& activeProductId) const {
    const auto& saved = activeProductId.Value();
    // An unset id and an empty one both mean that no offer runs; clearing writes the empty string.
    if (!saved || saved->empty()) return nullptr;
    if (const StoreProductConfig* product = Store().GetProductConfig(*saved)) return product;
    pr::Log::Warning(
        fmt::format("Offers: the running {} offer \"{}\" is no longer in the catalogue; it is cleared",
                    PurchasePlace(), *saved));
    // The method is const, yet it changes the save data through the passed reference. Without the
    // clearing, the warning would be logged again on each query.
    activeProductId.SetValue(std::string());
    return nullptr;
}
