#pragma once

#include "platform/datetime/DateTime.h"

#include <cstdint>
#include <functional>
#include <string>

class IDateTimeService;
class OffersController;
class ProgressLevelService;
class ReactivePropertyDateTimeNullable;
class ReactivePropertyInt;
class ReactivePropertyString;
class SaveDataOffers;
class SaveModelOffers;
struct MessagePurchaseCompletedSuccessfully;
struct OffersConfig;
struct StoreConfig;
struct StoreProductConfig;

/// One offer trigger: when it is active (from its level on), its cooldown (never past the coming
/// midnight), and how it gives an offer from its pool. Each trigger decides the rest.
class OffersControllerEntry {
public:
    virtual ~OffersControllerEntry() = default;

    /// Everything passed must outlive the trigger until `DeInitialize`.
    void Initialize(const StoreConfig& storeConfig, OffersController& offersController,
                    const IDateTimeService& dateTimeService, SaveModelOffers& saveModelOffers,
                    const ProgressLevelService& progressLevelService);
    void DeInitialize() { DoDeInitialize(); }
    void HandleCompletedPurchase(const MessagePurchaseCompletedSuccessfully& message);

    virtual const char* PurchasePlace() const = 0;
    /// One decision point: true with the product to show now. Also moves the trigger's counters,
    /// pool index, cooldown and reports. `purchasePlace` is always set.
    virtual bool TryGetOfferOrHandleCounters(const StoreProductConfig*& resultOfferConfig,
                                             std::string& purchasePlace) = 0;

    bool IsOffersActivated() const;
    bool IsCooldownActive() const;
    pr::DateTime CancelCooldownTime() const { return _cancelCooldownTime; }
    void DebugSetCooldownToNow() { SetupFollowingCancelCooldownTime(true); }

protected:
    virtual ReactivePropertyDateTimeNullable& ReactiveCancelCooldownTime() = 0;
    virtual const OffersConfig& Config() const = 0;
    virtual void DoInitialize() {}
    virtual void DoDeInitialize() {}
    virtual void DoHandleCompletedPurchase() {}

    /// Ends the cooldown `CooldownDurationInMin` from now (now itself when asked), at the latest at
    /// the coming midnight, and saves it.
    void SetupFollowingCancelCooldownTime(bool isSetToNow);
    /// `start` plus `minutes`, at the latest the coming midnight.
    pr::DateTime CappedAtMidnight(pr::DateTime start, std::int32_t minutes) const;
    /// Picks the next pool id and gives its offer: the pool index and `saveOwn` saved, the show
    /// reported, the cooldown started. Null when the pool gives nothing.
    const StoreProductConfig* TryGiveNextOffer(ReactivePropertyInt& poolIndex,
                                               const std::function<void(const std::string&)>& saveOwn);
    /// The product saved as running in `activeProductId`; a saved id whose product is no longer in
    /// the catalogue is no offer, and is cleared.
    const StoreProductConfig* ActiveOffer(ReactivePropertyString& activeProductId) const;
    bool IsBlocked() const;

    pr::DateTime Now() const;
    SaveDataOffers& Saved() const;
    const StoreConfig& Store() const { return *_cachedStoreConfig; }
    const ProgressLevelService& Progress() const { return *_cachedProgressLevelService; }

private:
    void SetupCachedCooldownTime();

    const StoreConfig* _cachedStoreConfig = nullptr;
    OffersController* _cachedOffersController = nullptr;
    const IDateTimeService* _cachedDateTimeService = nullptr;
    SaveModelOffers* _cachedSaveModelOffers = nullptr;
    const ProgressLevelService* _cachedProgressLevelService = nullptr;
    pr::DateTime _cancelCooldownTime;
};
