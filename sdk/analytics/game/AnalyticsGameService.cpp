/*
 * Passes game reports to the registered adapters, one failing adapter not stopping the rest. Level
 * reports also raise the event-sent signal after the walk, and a completed level updates a number
 * that is cached here and stored in the preferences. Heartbeat calls are handed to the heartbeat
 * service, so dependencies have to be resolved before these have any effect.
 */
#include "sdk/analytics/game/AnalyticsGameService.h"

#include "platform/prefs/IPreferenceStore.h"
#include "sdk/analytics/common/GuardedCalls.h"
#include "sdk/analytics/heartbeats/IHeartbeatService.h"
#include "sdk/analytics/manager/IAnalyticsManager.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/di/ServiceLocator.h"

namespace quendel {

void AnalyticsGameService::ResolveDependencies(DependencyInjection::ServiceLocator& locator) {
    // Without settings the flag keeps its earlier value, which is false from the start.
    if (const IAnalyticsManagerSettings* settings = locator.Resolve<IAnalyticsManagerSettings>())
        _isLegacyEventSystemEnabled = settings->UseLegacyEventSystem();
    _heartbeatService = locator.Resolve<IHeartbeatService>();
}

void AnalyticsGameService::NotifyLevelStart(std::int32_t level, const std::string& levelId,
                                            const JsonMap& data) {
    CallEachGuarded(_analyticsGame, "NotifyLevelStart",
                    [&](IAnalyticsGame& adapter) { adapter.NotifyLevelStart(level, levelId, data); });
    // Raised once per report after the adapters have run, even if none of them sent anything.
    _onAnyEventSent.Invoke();
}

void AnalyticsGameService::NotifyLevelContinue(std::int32_t level, const std::string& levelId,
                                               const JsonMap& data) {
    CallEachGuarded(_analyticsGame, "NotifyLevelContinue",
                    [&](IAnalyticsGame& adapter) { adapter.NotifyLevelContinue(level, levelId, data); });
    _onAnyEventSent.Invoke();
}

void AnalyticsGameService::NotifyLevelCompleted(std::int32_t level, const std::string& levelId,
                                                bool completed, const JsonMap& data) {
    // Adapters compare against the value from before this completion.
    CallEachGuarded(_analyticsGame, "NotifyLevelCompleted", [&](IAnalyticsGame& adapter) {
        adapter.NotifyLevelCompleted(level, levelId, completed, data);
    });
    // With 9 stored and level 10 completed, adapters see 9 and can report 10. Storing first would
    // show them 10, and those that skip levels already reached would drop it. A failed level
    // leaves the number alone.
    if (completed) SetLastNotifiedLevelCompleteValue(level);
    _onAnyEventSent.Invoke();
}

void AnalyticsGameService::SendScreenShow(const std::string& screenName,
                                          std::optional<std::int32_t> levelNumber, const JsonMap& data) {
    // Screen reports do not raise the event-sent signal, unlike level reports.
    CallEachGuarded(_analyticsGame, "SendScreenShow",
                    [&](IAnalyticsGame& adapter) { adapter.SendScreenShow(screenName, levelNumber, data); });
}

void AnalyticsGameService::SendScreenAction(const std::string& screenName,
                                            const std::string& screenActionName,
                                            std::optional<std::int32_t> levelNumber, const JsonMap& data) {
    CallEachGuarded(_analyticsGame, "SendScreenAction", [&](IAnalyticsGame& adapter) {
        adapter.SendScreenAction(screenName, screenActionName, levelNumber, data);
    });
}

std::int32_t AnalyticsGameService::LastNotifiedLevelCompleteValue() {
    // A negative number means nothing has been read yet. The first call loads the stored value, or
    // 0 if there is none, and later calls use the cached one.
    if (_currentNotifiedLevelCompleteValue < 0)
        _currentNotifiedLevelCompleteValue =
            SdkEnvironment::Preferences().GetInt(CurrentNotifiedLevelCompletePrefsKey, 0);
    return _currentNotifiedLevelCompleteValue;
}

void AnalyticsGameService::SetLastNotifiedLevelCompleteValue(std::int32_t level) {
    // Reading through the getter loads the stored value first, so an unchanged level costs no
    // write. The number follows the latest completion and not the highest: completing 3 after 10
    // stores 3.
    if (level == LastNotifiedLevelCompleteValue()) return;
    _currentNotifiedLevelCompleteValue = level;
    SdkEnvironment::Preferences().SetInt(CurrentNotifiedLevelCompletePrefsKey, level);
}

void AnalyticsGameService::AddAnalyticsGame(std::shared_ptr<IAnalyticsGame> analyticsGame) {
    // A game service registered as an adapter of itself would call itself without end, so services
    // are refused. A null pointer passes this cast and is turned away by the next line.
    if (dynamic_cast<IAnalyticsGameService*>(analyticsGame.get())) return;
    AddOnce(_analyticsGame, std::move(analyticsGame));
}

void AnalyticsGameService::AddAnalyticsHeartbeat(std::shared_ptr<IAnalyticsHeartbeats> analyticsHeartbeats) {
    // Without a heartbeat service the listener is dropped and not kept for later.
    if (_heartbeatService) _heartbeatService->RegisterHeartbeatListener(std::move(analyticsHeartbeats));
}

void AnalyticsGameService::StartHeartbeatsCollecting() {
    if (_heartbeatService) _heartbeatService->StartCollecting();
}

} // namespace quendel
