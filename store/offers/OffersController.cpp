/*
 * Sets up the triggers, keeps the time until which offers are blocked, and passes completed
 * purchases on. The block time lives both in the save data and in a cached copy; queries read the
 * copy, so each change writes both. Initialize has to run before the block can be queried, because
 * the clock and save data are reached through the pointers it stores.
 */
#include "store/offers/OffersController.h"

#include "foundation/messages/MessageExt.h"
#include "foundation/timers/IDateTimeService.h"
#include "store/StoreConfig.h"
#include "store/offers/SaveDataOffers.h"

#include <chrono>

// The triggers are members and still exist while this body runs, so they can be shut down here.
OffersController::~OffersController() { DeInitialize(); }

std::array<OffersControllerEntry*, 5> OffersController::Triggers() {
    return {&MainDaily, &MainPermanent, &LoseHasLives, &LoseNoLives, &EnterLevel};
}

void OffersController::Initialize(const StoreConfig& storeConfig, const IDateTimeService& dateTimeService,
                                  SaveModelOffers& saveModelOffers,
                                  const ProgressLevelService& progressLevelService) {
    _cachedStoreConfig = &storeConfig;
    _cachedDateTimeService = &dateTimeService;
    _cachedSaveModelOffers = &saveModelOffers;
    const auto& blocked = saveModelOffers.Data().OffersBlockedUntilTime.Value();
    // With no saved block the end is the current time, which the strict comparison in
    // IsOffersBlocked treats as not blocked.
    _cachedOffersBlockedUntilTime = blocked ? *blocked : dateTimeService.Now();
    for (OffersControllerEntry* trigger : Triggers())
        trigger->Initialize(storeConfig, *this, dateTimeService, saveModelOffers, progressLevelService);
    // Registered after the triggers are set up, so a purchase message finds their pointers filled
    // in.
    MessageExt::RegisterHandler<MessagePurchaseCompletedSuccessfully>(*this);
    _isRegistered = true;
}

void OffersController::DeInitialize() {
    // Makes a repeated call harmless, such as the destructor's after an explicit shutdown.
    if (!_isRegistered) return;
    for (OffersControllerEntry* trigger : Triggers())
        trigger->DeInitialize();
    MessageExt::UnRegisterHandler<MessagePurchaseCompletedSuccessfully>(*this);
    _isRegistered = false;
}

bool OffersController::IsOffersBlocked() const {
    return _cachedOffersBlockedUntilTime > _cachedDateTimeService->Now();
}

void OffersController::DebugCancelOffersBlocked() {
    _cachedSaveModelOffers->Data().OffersBlockedUntilTime.SetValue(std::nullopt);
    _cachedOffersBlockedUntilTime = _cachedDateTimeService->Now();
}

void OffersController::Handle(MessagePurchaseCompletedSuccessfully& message) {
    // Counted from this purchase and replacing the earlier end: with 60 minutes, purchases at
    // 10:00 and 10:30 block until 11:30.
    const pr::DateTime until =
        _cachedDateTimeService->Now() +
        std::chrono::minutes(_cachedStoreConfig->BlockOffersAfterPurchaseDurationInMin);
    _cachedSaveModelOffers->Data().OffersBlockedUntilTime.SetValue(until);
    _cachedOffersBlockedUntilTime = until;
    for (OffersControllerEntry* trigger : Triggers())
        trigger->HandleCompletedPurchase(message);
}
