#pragma once

#include "economy/app/EconomicsConfig.h"
#include "economy/lives/LivesTimer.h"
#include "foundation/app/IService.h"
#include "foundation/messages/IMessageHandler.h"
#include "foundation/messages/LevelMessages.h"
#include "foundation/utilities/events/Event.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class IDateTimeService;
class IVirtualCurrencyReports;
class SaveLoadService;
class SaveModelLives;

/// The player's lives, kept in the lives record: taken when a level is given up, refilled by its
/// timer, and checked before a level starts. Lives stay within 0 and the configured maximum.
class LivesService final : public IService,
                           public IMessageHandler<MessageGameLevelLoadCompleted>,
                           public IMessageHandler<MessageGameLevelRestartCompleted>,
                           public IMessageHandler<MessageGamePerformedFirstActionOnLevel> {
public:
    static constexpr const char* OutOfLivesPopupId = "OutOfLivesPopup";

    LivesService() = default;
    ~LivesService() override;
    LivesService(const LivesService&) = delete;
    LivesService& operator=(const LivesService&) = delete;

    /// A first start gets the configured lives, a saved count outside 0..max is clamped; then the
    /// timer restores and catches up. Everything passed must outlive the service until `UnLoad`;
    /// `reports` may be null.
    void Load(const IDateTimeService& clock, IVirtualCurrencyReports* reports, SaveLoadService& saves,
              const EconomicsConfig& config);
    /// Ends the timer's loops and the subscriptions; nothing is written afterwards.
    void UnLoad();

    std::int32_t Lives() const;
    const LivesConfig& Config() const { return _config->Lives; }
    LivesTimer& Timer() { return *_livesTimer; }
    const LivesTimer& Timer() const { return *_livesTimer; }

    /// Adds up to the maximum and answers the lives before.
    std::int32_t AddLives(std::int64_t value);
    void RemoveLives(std::int64_t value);
    /// Takes `value` lives unless infinite lives run, and reports the lives actually taken.
    void CheckInfinityOrRemoveLives(std::uint32_t value, std::string_view analyticsPlacement);
    bool CanRemoveLivesByFirstActionOnLevel() const;
    bool IsMaxCount() const;
    /// Whether a life is left; with none, opens the out-of-lives popup when asked.
    bool CheckLives(bool isShowPopupIfNoLives);
    /// Whether a level may start; with no life it waits until the out-of-lives popup closes.
    pr::Task<bool> AsyncCheckLives();

    void Handle(MessageGameLevelLoadCompleted message) override;
    void Handle(MessageGameLevelRestartCompleted message) override;
    void Handle(MessageGamePerformedFirstActionOnLevel message) override;

    /// Raised with the new count after every change.
    Event<std::int32_t> EventLivesUpdated;

private:
    static pr::Task<bool> CheckLivesFlow(LivesService* service, std::shared_ptr<const bool> unloaded);
    void SetLives(std::int64_t value);
    void OnLivesChanged();
    void OnPopupClosed(const std::string& popupId);

    const EconomicsConfig* _config = nullptr;
    std::unique_ptr<LivesTimer> _livesTimer;
    IVirtualCurrencyReports* _reports = nullptr;
    SaveModelLives* _cachedSaveModelLives = nullptr;
    bool _isOutOfLivesPopupClosed = false;
    bool _isFirstActionOnLevelPerformed = false;
    bool _isRegistered = false;
    /// Read by a waiting check, which ends once the service unloaded.
    std::shared_ptr<bool> _unloaded = std::make_shared<bool>(false);
};
