/*
 * Decides whether a provider reports a level event, then sends it under the name the derived
 * adapter supplies. Derived classes set the step, the upper limit and the names.
 */
#include "sdk/analytics/game/AbstractAnalyticsGame.h"

#include "sdk/analytics/IAnalytics.h"
#include "sdk/analytics/game/IAnalyticsGameService.h"

namespace quendel {

bool AbstractAnalyticsGame::IsReportedLevel(std::int32_t level) const {
    const std::int32_t every = NotifyEveryNEvent();
    // The zero test must come before the remainder, which would otherwise divide by zero; a step
    // of 0 reports nothing. With step 5 and limit 20, level 10 is reported, 12 and 25 are not.
    return level <= MaxNotifyLevel() && every != 0 && level % every == 0;
}

void AbstractAnalyticsGame::NotifyLevelStart(std::int32_t level, const std::string&, const JsonMap& data) {
    if (IsReportedLevel(level)) analytics.SendEvent(GetLevelStartEventName(level), &data);
}

void AbstractAnalyticsGame::NotifyLevelCompleted(std::int32_t level, const std::string&, bool completed,
                                                 const JsonMap& data) {
    if (!IsReportedLevel(level)) return;
    if (!completed && !IsSendFailedLevelEventsEnabled()) return;
    // With 10 as the last completed level, a report for 10 or 5 is dropped and one for 15 goes on.
    if (!IgnoreLastNotifiedLevelCompleteValue() &&
        analyticsGameService.LastNotifiedLevelCompleteValue() >= level)
        return;
    analytics.SendEvent(GetLevelCompleteEventName(level, completed), &data);
}

bool AbstractAnalyticsGame::IgnoreLastNotifiedLevelCompleteValue() const {
    return analyticsGameService.IsLegacyEventSystemEnabled();
}

std::string AbstractAnalyticsGame::GetLevelStartEventName(std::int32_t) const {
    return LevelStartEventName();
}

std::string AbstractAnalyticsGame::GetLevelCompleteEventName(std::int32_t, bool completed) const {
    if (completed) return LevelCompleteEventName();
    // Failures reach this from the completion report only when they are enabled, and then get the
    // fail name.
    return IsSendFailedLevelEventsEnabled() ? LevelFailEventName() : LevelCompleteEventName();
}

} // namespace quendel
