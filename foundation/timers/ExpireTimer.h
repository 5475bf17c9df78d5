#pragma once

#include "foundation/timers/IDateTimeService.h"
#include "foundation/utilities/events/Callback.h"
#include "foundation/utilities/reactive/ReactivePropertyDateTimeNullable.h"
#include "platform/tasks/Task.h"

#include <cstdint>

/// A countdown over a saved end time: while the game runs it tests every 0.125 s of real time
/// whether the end is reached and then calls its completion callback once. The target is fixed in
/// real time when the check is scheduled, so moving the device clock does not move it (while
/// `IsTimerInProgress` follows the clock). At most one check runs; each scheduling stops the last.
class ExpireTimer {
public:
    static constexpr double CheckIntervalInSec = 0.125;

    /// Follows a saved end time that still lies ahead from the moment the owner is created.
    /// `endTimeProperty` and `dateTimeService` must outlive the timer.
    ExpireTimer(ReactivePropertyDateTimeNullable& endTimeProperty, const IDateTimeService& dateTimeService,
                std::int32_t configDurationInSec, Callback<void()> timerCompletedCallback = {});
    ~ExpireTimer();
    ExpireTimer(const ExpireTimer&) = delete;
    ExpireTimer& operator=(const ExpireTimer&) = delete;

    /// End time = now, or now plus the configured duration; then schedules the check.
    void SetupEndTime(bool isSetToNow);
    /// Stops the check and clears the end time.
    void ResetEndTime();
    /// Stops the check; the end time stays.
    void Dispose();

    /// An end time is set (it may be past).
    bool HasActualEndTime() const;
    /// An end time is set and later than now.
    bool IsTimerInProgress() const;
    /// End time minus now while in progress, else zero.
    pr::Ticks GetDurationUntilEnd() const;
    /// The end time, or 0001-01-01 00:00 when none is set.
    pr::DateTime GetEndTime() const;

private:
    void ScheduleDispatchEndTime();
    void StopDispatchEndTime();
    static pr::Task<void> CoDispatchEndTime(double totalSeconds, Callback<void()> timerCompletedCallback);

    ReactivePropertyDateTimeNullable& _endTimeProperty;
    const IDateTimeService& _cachedDateTimeService;
    std::int32_t _configDurationInSec;
    Callback<void()> _timerCompletedCallback;
    std::uint64_t _routineDispatchEndTime = 0;
};
