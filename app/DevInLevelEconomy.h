#pragma once

#include "foundation/messages/BoosterMessages.h"
#include "foundation/messages/IMessageHandler.h"
#include "foundation/messages/LevelMessages.h"
#include "gameplay/hud/IInLevelEconomy.h"

#include <functional>
#include <vector>

class BoostersService;

/// The developer build's in-level side of the economy until the level flows exist: the booster bar
/// reads the registered booster service's list and stock (none while the economy is not loaded),
/// use requests are sent while there is stock, one booster is taken on each used response, and the
/// game screen is opened with the level's context whenever a level loads or restarts. Buying is not
/// possible yet; a buy request is logged.
class DevInLevelEconomy final : public IInLevelEconomy,
                                public IMessageHandler<MessageUseBoosterResponse>,
                                public IMessageHandler<MessageGameLevelLoadCompleted>,
                                public IMessageHandler<MessageGameLevelRestartCompleted> {
public:
    /// `levelNumber` answers the level played now.
    explicit DevInLevelEconomy(std::function<std::int32_t()> levelNumber);
    ~DevInLevelEconomy() override;
    DevInLevelEconomy(const DevInLevelEconomy&) = delete;
    DevInLevelEconomy& operator=(const DevInLevelEconomy&) = delete;

    const std::vector<BoosterEntryConfig>& BoostersList() const override;
    bool IsBoosterAvailable(const BoosterEntryConfig& config) const override;
    std::int32_t GetBoosterCount(const std::string& boosterId) const override;
    std::int32_t LevelNumber() const override { return _levelNumber(); }
    void RequestUseBooster(const std::string& boosterId) override;
    void RequestAcquireBooster(const std::string& boosterId) override;

    void Handle(MessageUseBoosterResponse& message) override;
    void Handle(MessageGameLevelLoadCompleted message) override;
    void Handle(MessageGameLevelRestartCompleted message) override;

private:
    /// The registered booster service; null while the economy is not loaded.
    static BoostersService* Boosters();

    std::function<std::int32_t()> _levelNumber;
};
