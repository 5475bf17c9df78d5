/*
 * Follows a saved end time with a routine on the frame scheduler. Setting up writes the property
 * first and schedules second, because scheduling derives the wait from the property and the clock;
 * the routine then counts real time and ends with the callback. `_routineDispatchEndTime` holds
 * the id of the routine started last, or 0, and every path that replaces or ends the countdown
 * goes through `StopDispatchEndTime`.
 */
#include "foundation/timers/ExpireTimer.h"

#include "foundation/utilities/log/QDLog.h"
#include "platform/loop/Time.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/tasks/Waits.h"

#include <chrono>

ExpireTimer::ExpireTimer(ReactivePropertyDateTimeNullable& endTimeProperty,
                         const IDateTimeService& dateTimeService, std::int32_t configDurationInSec,
                         Callback<void()> timerCompletedCallback)
    : _endTimeProperty(endTimeProperty), _cachedDateTimeService(dateTimeService),
      _configDurationInSec(configDurationInSec), _timerCompletedCallback(std::move(timerCompletedCallback)) {
    ScheduleDispatchEndTime();
}

ExpireTimer::~ExpireTimer() { StopDispatchEndTime(); }

void ExpireTimer::SetupEndTime(bool isSetToNow) {
    const std::int32_t seconds = isSetToNow ? 0 : _configDurationInSec;
    // With a duration of 60 and a clock at 12:00:00 the end is 12:01:00. Set to now, the end is
    // not later than the clock, so no check starts and the callback is not called.
    _endTimeProperty.SetValue(_cachedDateTimeService.Now() + std::chrono::seconds(seconds));
    ScheduleDispatchEndTime();
}

void ExpireTimer::ResetEndTime() {
    StopDispatchEndTime();
    _endTimeProperty.SetValue(std::nullopt);
}

void ExpireTimer::Dispose() { StopDispatchEndTime(); }

bool ExpireTimer::HasActualEndTime() const { return _endTimeProperty.Value().has_value(); }

bool ExpireTimer::IsTimerInProgress() const {
    const auto& end = _endTimeProperty.Value();
    // The comparison is strict: an end equal to now is already over.
    return end.has_value() && *end > _cachedDateTimeService.Now();
}

pr::Ticks ExpireTimer::GetDurationUntilEnd() const {
    if (!IsTimerInProgress()) return pr::Ticks(0);
    return *_endTimeProperty.Value() - _cachedDateTimeService.Now();
}

pr::DateTime ExpireTimer::GetEndTime() const {
    static const pr::DateTime noEndTime =
        pr::DateTime::FromLocal(date::local_days(date::year(1) / 1 / 1), std::chrono::minutes(0));
    return _endTimeProperty.Value().value_or(noEndTime);
}

void ExpireTimer::ScheduleDispatchEndTime() {
    StopDispatchEndTime();
    if (!HasActualEndTime()) return;
    const float totalSeconds = std::chrono::duration<float>(GetDurationUntilEnd()).count();
    if (totalSeconds <= 0) return; // an end already reached schedules nothing and calls nothing
    auto* scheduler = pr::TaskScheduler::TryCurrent();
    if (!scheduler) {
        QDLog::LogError("ExpireTimer: no frame loop runs, the end time is not followed", DebugColor::Red);
        return;
    }
    _routineDispatchEndTime = scheduler->Start(CoDispatchEndTime(totalSeconds, _timerCompletedCallback));
}

void ExpireTimer::StopDispatchEndTime() {
    if (_routineDispatchEndTime == 0) return;
    // Without a scheduler there is nothing to stop, but the id is still cleared.
    if (auto* scheduler = pr::TaskScheduler::TryCurrent()) scheduler->Stop(_routineDispatchEndTime);
    _routineDispatchEndTime = 0;
}

// Takes its values as parameters, so the running routine reads no member of the timer.
pr::Task<void> ExpireTimer::CoDispatchEndTime(double totalSeconds, Callback<void()> timerCompletedCallback) {
    const double target = pr::Time::RealtimeSinceStartup() + totalSeconds;
    // Started at 100 s with 10 s left, the target is 110; a test at exactly 110 waits one more
    // interval, so the callback comes just after the end, never before it.
    while (pr::Time::RealtimeSinceStartup() <= target)
        co_await pr::DelayRealtime(CheckIntervalInSec);
    if (timerCompletedCallback) timerCompletedCallback();
}
