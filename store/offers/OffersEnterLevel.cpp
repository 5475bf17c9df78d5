/*
 * Follows booster use through a level and offers a product on entering the next one. The booster
 * message notes the current level in memory, HandleCompletedLevel turns that note into a saved
 * win, and TryGetOfferOrHandleCounters compares the saved win with the current level.
 * HandleCompletedLevel has to run before the unload message, which erases the note.
 */
#include "store/offers/OffersEnterLevel.h"

#include "economy/progress/ProgressLevelService.h"
#include "foundation/messages/MessageExt.h"
#include "store/StoreConfig.h"
#include "store/offers/SaveDataOffers.h"

// The registration flag makes this a no-op when the trigger was already shut down.
OffersEnterLevel::~OffersEnterLevel() { DoDeInitialize(); }

ReactivePropertyDateTimeNullable& OffersEnterLevel::ReactiveCancelCooldownTime() {
    return Saved().OffersEnterLevelCancelCooldownTime;
}

const OffersConfig& OffersEnterLevel::Config() const { return Store().OffersConfigEnterLevel; }

void OffersEnterLevel::DoInitialize() {
    if (_isRegistered) return;
    MessageExt::RegisterHandler<MessageUseBoosterResponse>(*this);
    MessageExt::RegisterHandler<MessageGameLevelRestartCompleted>(*this);
    MessageExt::RegisterHandler<MessageRequestGameLevelUnLoad>(*this);
    _isRegistered = true;
}

void OffersEnterLevel::DoDeInitialize() {
    if (!_isRegistered) return;
    MessageExt::UnRegisterHandler<MessageUseBoosterResponse>(*this);
    MessageExt::UnRegisterHandler<MessageGameLevelRestartCompleted>(*this);
    MessageExt::UnRegisterHandler<MessageRequestGameLevelUnLoad>(*this);
    _isRegistered = false;
}

void OffersEnterLevel::Handle(MessageUseBoosterResponse& message) {
    // A response that reports no use leaves an earlier note for the level in place.
    if (message.IsUsed) _usedBoosterOnLevelNumber = Progress().LevelNumber();
}

// A restarted attempt has to earn the offer with a new booster.
void OffersEnterLevel::Handle(MessageGameLevelRestartCompleted) { _usedBoosterOnLevelNumber = 0; }

void OffersEnterLevel::Handle(MessageRequestGameLevelUnLoad) { _usedBoosterOnLevelNumber = 0; }

void OffersEnterLevel::HandleCompletedLevel(std::int32_t completedLevelNumber) {
    if (completedLevelNumber == _usedBoosterOnLevelNumber)
        Saved().OffersUsedBoosterToWinLevelNumber.SetValue(completedLevelNumber);
}

bool OffersEnterLevel::TryGetOfferOrHandleCounters(const StoreProductConfig*& resultOfferConfig,
                                                   std::string& purchasePlace) {
    resultOfferConfig = nullptr;
    purchasePlace = Place;
    if (!IsOffersActivated() || IsCooldownActive()) return false;
    // Widened to 64 bits so that the subtraction and the + 1 below cannot overflow.
    const std::int64_t level = Progress().LevelNumber();
    const std::int64_t lastSeen = Saved().OffersEnterLevelLastSeenOnLevelNumber.Value();
    // Zero means the offer was never shown. With an interval of 3 and a last show on level 10,
    // levels 11 and 12 are refused and 13 is allowed.
    if (lastSeen != 0 && level - lastSeen < Store().OffersConfigEnterLevel.RequiredLevelsInterval)
        return false;
    // A booster win on level 7 counts only while the player is on level 8; from level 9 on it no
    // longer matches.
    if (level != std::int64_t{Saved().OffersUsedBoosterToWinLevelNumber.Value()} + 1) return false;
    // Checked before anything is changed, so the offer can still come on this level once the block
    // has ended.
    if (IsBlocked()) return false;
    resultOfferConfig =
        TryGiveNextOffer(Saved().OffersEnterLevelPoolIndex, [this, level](const std::string&) {
            Saved().OffersEnterLevelLastSeenOnLevelNumber.SetValue(static_cast<std::int32_t>(level));
        });
    return resultOfferConfig != nullptr;
}
