#pragma once

#include "foundation/messages/IMessageHandler.h"
#include "foundation/messages/StoreMessages.h"
#include "platform/datetime/DateTime.h"
#include "store/offers/OffersEnterLevel.h"
#include "store/offers/OffersLoseHasLives.h"
#include "store/offers/OffersLoseNoLives.h"
#include "store/offers/OffersMainDaily.h"
#include "store/offers/OffersMainPermanent.h"

#include <array>

/// The five offer triggers and the block that follows every purchase the player made.
class OffersController final : public IMessageHandler<MessagePurchaseCompletedSuccessfully> {
public:
    ~OffersController() override;

    /// Everything passed must outlive the controller until `DeInitialize`.
    void Initialize(const StoreConfig& storeConfig, const IDateTimeService& dateTimeService,
                    SaveModelOffers& saveModelOffers, const ProgressLevelService& progressLevelService);
    void DeInitialize();

    bool IsOffersBlocked() const;
    pr::DateTime OffersBlockedUntilTime() const { return _cachedOffersBlockedUntilTime; }
    void DebugCancelOffersBlocked();

    /// Blocks the offers for `BlockOffersAfterPurchaseDurationInMin` and tells the trigger of the
    /// purchase's place.
    void Handle(MessagePurchaseCompletedSuccessfully& message) override;

    OffersMainDaily MainDaily;
    OffersMainPermanent MainPermanent;
    OffersLoseHasLives LoseHasLives;
    OffersLoseNoLives LoseNoLives;
    OffersEnterLevel EnterLevel;

private:
    std::array<OffersControllerEntry*, 5> Triggers();

    const StoreConfig* _cachedStoreConfig = nullptr;
    const IDateTimeService* _cachedDateTimeService = nullptr;
    SaveModelOffers* _cachedSaveModelOffers = nullptr;
    pr::DateTime _cachedOffersBlockedUntilTime;
    bool _isRegistered = false;
};
