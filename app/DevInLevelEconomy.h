#pragma once

#include "economy/boosters/SaveDataBoosters.h"
#include "foundation/messages/BoosterMessages.h"
#include "foundation/messages/IMessageHandler.h"
#include "foundation/messages/LevelMessages.h"
#include "gameplay/hud/IInLevelEconomy.h"

#include <functional>
#include <vector>

/// The developer build's stand-in for the economy's in-level side until the economy exists: the
/// three boosters with their stock kept in the saved boosters record, use requests sent while there
/// is stock, one booster taken on each used response, and the game screen opened with the level's
/// context whenever a level loads or restarts. Buying is not possible yet; a buy request is logged.
class DevInLevelEconomy final : public IInLevelEconomy,
                                public IMessageHandler<MessageUseBoosterResponse>,
                                public IMessageHandler<MessageGameLevelLoadCompleted>,
                                public IMessageHandler<MessageGameLevelRestartCompleted> {
public:
    /// Stock a new player starts with, per booster.
    static constexpr std::int32_t StartingStock = 3;
    /// The boosters are offered once the tutorial levels are behind the player.
    static constexpr std::int32_t FirstBoosterLevel = 4;

    /// `saves` keeps the stock (null: kept for this run only); `levelNumber` answers the level
    /// played now.
    DevInLevelEconomy(SaveModelBoosters* saves, std::function<std::int32_t()> levelNumber);
    ~DevInLevelEconomy() override;
    DevInLevelEconomy(const DevInLevelEconomy&) = delete;
    DevInLevelEconomy& operator=(const DevInLevelEconomy&) = delete;

    const std::vector<BoosterEntryConfig>& BoostersList() const override { return _boosters; }
    bool IsBoosterAvailable(const BoosterEntryConfig& config) const override;
    std::int32_t GetBoosterCount(const std::string& boosterId) const override;
    std::int32_t LevelNumber() const override { return _levelNumber(); }
    void RequestUseBooster(const std::string& boosterId) override;
    void RequestAcquireBooster(const std::string& boosterId) override;

    void Handle(MessageUseBoosterResponse& message) override;
    void Handle(MessageGameLevelLoadCompleted message) override;
    void Handle(MessageGameLevelRestartCompleted message) override;

private:
    /// The saved stock, or this run's when there is no record.
    SaveIntMap& Stock() { return _saves ? _saves->Data().Boosters : _unsavedStock; }
    const SaveIntMap& Stock() const { return _saves ? _saves->Data().Boosters : _unsavedStock; }
    /// Gives every booster not yet in the record its starting stock.
    void FillFirstStock();
    void SetCount(const std::string& boosterId, std::int32_t count);

    std::vector<BoosterEntryConfig> _boosters;
    SaveModelBoosters* _saves;
    SaveIntMap _unsavedStock;
    std::function<std::int32_t()> _levelNumber;
};
