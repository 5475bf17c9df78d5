/*
 * Declares the game hub, which is both the service that game reports enter through and a
 * resolvable object that fetches its own dependencies. Adapters are owned jointly through shared
 * pointers, while the heartbeat service is only borrowed. Until dependencies are resolved, the
 * heartbeat service is null and the legacy flag false.
 */
#pragma once

#include "sdk/analytics/game/IAnalyticsGameService.h"
#include "sdk/core/di/IResolvable.h"

#include <vector>

namespace quendel {

/// The game domain's fan-out; keeps the last reported level completion in the preferences.
class AnalyticsGameService final : public IAnalyticsGameService, public DependencyInjection::IResolvable {
public:
    // Names the stored number; with another text, progress saved earlier would not be found.
    static constexpr const char* CurrentNotifiedLevelCompletePrefsKey = "CurrentNotifiedLevelCompleteKey";

    void ResolveDependencies(DependencyInjection::ServiceLocator& locator) override;

    void NotifyLevelStart(std::int32_t level, const std::string& levelId, const JsonMap& data) override;
    void NotifyLevelContinue(std::int32_t level, const std::string& levelId, const JsonMap& data) override;
    void NotifyLevelCompleted(std::int32_t level, const std::string& levelId, bool completed,
                              const JsonMap& data) override;
    void SendScreenShow(const std::string& screenName, std::optional<std::int32_t> levelNumber,
                        const JsonMap& data) override;
    void SendScreenAction(const std::string& screenName, const std::string& screenActionName,
                          std::optional<std::int32_t> levelNumber, const JsonMap& data) override;

    SdkEvent<>& OnAnyEventSent() override { return _onAnyEventSent; }
    // May return null, so callers have to check it.
    IHeartbeatService* HeartbeatService() override { return _heartbeatService; }
    bool IsLegacyEventSystemEnabled() const override { return _isLegacyEventSystemEnabled; }
    // Not const, because the first call fills the cache from the preferences.
    std::int32_t LastNotifiedLevelCompleteValue() override;
    void AddAnalyticsGame(std::shared_ptr<IAnalyticsGame> analyticsGame) override;
    void AddAnalyticsHeartbeat(std::shared_ptr<IAnalyticsHeartbeats> analyticsHeartbeats) override;
    void StartHeartbeatsCollecting() override;

private:
    // Private, so the number changes only through a completed level report.
    void SetLastNotifiedLevelCompleteValue(std::int32_t level);

    SdkEvent<> _onAnyEventSent{"AnalyticsGameService.OnAnyEventSent handler"};
    std::vector<std::shared_ptr<IAnalyticsGame>> _analyticsGame;
    IHeartbeatService* _heartbeatService = nullptr;
    // Starts at -1 to mark it as unread, since 0 is a valid stored value.
    std::int32_t _currentNotifiedLevelCompleteValue = -1;
    bool _isLegacyEventSystemEnabled = false;
};

} // namespace quendel
