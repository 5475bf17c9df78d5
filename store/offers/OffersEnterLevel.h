#pragma once

#include "foundation/messages/BoosterMessages.h"
#include "foundation/messages/IMessageHandler.h"
#include "foundation/messages/LevelMessages.h"
#include "store/offers/OffersControllerEntry.h"

#include <cstdint>

/// The level-entry offer: at the start of the level after one won with a booster, at most once a
/// level and not within `RequiredLevelsInterval` levels of the last one.
class OffersEnterLevel final : public OffersControllerEntry,
                               public IMessageHandler<MessageUseBoosterResponse>,
                               public IMessageHandler<MessageGameLevelRestartCompleted>,
                               public IMessageHandler<MessageRequestGameLevelUnLoad> {
public:
    static constexpr const char* Place = "special_offer_in_game_after_boost";

    ~OffersEnterLevel() override;

    const char* PurchasePlace() const override { return Place; }
    bool TryGetOfferOrHandleCounters(const StoreProductConfig*& resultOfferConfig,
                                     std::string& purchasePlace) override;
    /// Keeps a won level on which a booster was used.
    void HandleCompletedLevel(std::int32_t completedLevelNumber);

    void Handle(MessageUseBoosterResponse& message) override;
    void Handle(MessageGameLevelRestartCompleted message) override;
    void Handle(MessageRequestGameLevelUnLoad message) override;

protected:
    ReactivePropertyDateTimeNullable& ReactiveCancelCooldownTime() override;
    const OffersConfig& Config() const override;
    void DoInitialize() override;
    void DoDeInitialize() override;

private:
    std::int32_t _usedBoosterOnLevelNumber = 0;
    bool _isRegistered = false;
};
