/*
 * Runs two deadlines, the next refill and the end of infinite lives, each held in memory and
 * mirrored in the saved record so that it survives a restart. Each pass compares its deadline with
 * the clock: before it, listeners get the remaining time; after it, the refill pass grants lives
 * and starts the next refill, while the infinity pass reports and clears the period. Lives are
 * granted through `LivesService`, which in turn starts or cancels the refill here. `Initialize`
 * must come before other calls that use the clock or the lives.
 */
#include "economy/lives/LivesTimer.h"

#include "economy/app/IVirtualCurrencyReports.h"
#include "economy/app/SaturatingCount.h"
#include "economy/lives/LivesService.h"
#include "economy/lives/SaveDataLives.h"
#include "foundation/timers/IDateTimeService.h"
#include "platform/log/Log.h"
#include "platform/tasks/Flows.h"
#include "platform/tasks/Waits.h"

#include <fmt/format.h>

#include <chrono>

namespace {

std::int64_t WholeSeconds(pr::Ticks span) {
    return std::chrono::duration_cast<std::chrono::seconds>(span).count();
}

} // namespace

LivesTimer::~LivesTimer() { Cancel(); }

void LivesTimer::Initialize(LivesService& lives, const IDateTimeService& clock,
                            IVirtualCurrencyReports* reports, SaveModelLives& saveModel,
                            const EconomicsConfig& config) {
    _lives = &lives;
    _clock = &clock;
    _reports = reports;
    _saveModel = &saveModel;
    _config = &config;
    // Both calls restore saved deadlines before the first passes, so time that ran out while the
    // game was closed is settled there. The first also starts a refill when lives are missing and
    // none was saved.
    TryStartRefillTimer(0);
    TryApplyInfinity(0);
    _cancelled = std::make_shared<bool>(false);
    // Without a scheduler the loops cannot wait, so one pass of each does the catching up.
    if (!pr::TaskScheduler::TryCurrent()) {
        pr::Log::Warning("LivesTimer: no frame loop runs; the lives are not refilled over time");
        RefillPass();
        InfinityPass();
        return;
    }
    pr::Forget(RefillLoop(this, _cancelled));
    pr::Forget(InfinityLoop(this, _cancelled));
}

void LivesTimer::Cancel() {
    // Set before the share is dropped: the loops hold their own shares and see the change after
    // their current delay.
    if (_cancelled) *_cancelled = true;
    _cancelled.reset();
    _saveModel = nullptr;
}

// The flag is read after each delay and before `timer` is used, so a timer destroyed during the
// delay is not touched.
pr::Task<void> LivesTimer::RefillLoop(LivesTimer* timer, std::shared_ptr<const bool> cancelled) {
    while (!*cancelled) {
        timer->RefillPass();
        co_await pr::Delay(DeltaInMilliSec);
    }
}

pr::Task<void> LivesTimer::InfinityLoop(LivesTimer* timer, std::shared_ptr<const bool> cancelled) {
    while (!*cancelled) {
        timer->InfinityPass();
        co_await pr::Delay(DeltaInMilliSec);
    }
}

void LivesTimer::TryStartRefillTimer(std::int64_t shiftTimeAheadInSec) {
    if (!_saveModel) return;
    auto& saved = _saveModel->Data().NextLiveRefillCompleteTime;
    // A saved refill wins and the shift is then ignored; to start a new one, the old one must be
    // cleared first.
    if (saved.Value()) {
        if (!_activeRefill) _activeRefill = saved.Value();
        return;
    }
    if (_lives->IsMaxCount()) return;
    // The shift is time already served: with 60 s per life and a shift of 10, the refill completes
    // in 50 s.
    const pr::DateTime complete =
        _clock->Now() +
        std::chrono::seconds(std::int64_t{Config().LiveRefillDurationInSec} - shiftTimeAheadInSec);
    saved.SetValue(complete);
    _activeRefill = complete;
}

void LivesTimer::TryCancelRefillTimer() {
    if (_lives->IsMaxCount() && _activeRefill) ClearRefillTimer();
}

void LivesTimer::ClearRefillTimer() {
    _activeRefill.reset();
    if (_saveModel) _saveModel->Data().NextLiveRefillCompleteTime.SetValue(std::nullopt);
}

void LivesTimer::RefillPass() {
    if (!_activeRefill || !_saveModel) return;
    const pr::DateTime now = _clock->Now();
    if (*_activeRefill > now) {
        // Infinite lives silence only the countdown; a refill that is due is still granted.
        if (IsInfinityActive()) return;
        _cachedTimeSpan = *_activeRefill - now;
        EventRefillTimerUpdated.Invoke(_cachedTimeSpan);
        return;
    }
    // Whole seconds since the refill was due, in 64 bits: a far-past time fills the lives.
    const std::int64_t elapsed = WholeSeconds(now - *_activeRefill);
    const std::int64_t duration = Config().LiveRefillDurationInSec;
    // One life for the due refill plus one for each full duration since. With 60 s per life and a
    // refill due 130 s ago, 130 / 60 + 1 gives 3 lives, and the remaining 10 s shorten the next
    // refill to 50 s.
    _lives->AddLives(elapsed / duration + 1);
    // Cleared before the restart, which would otherwise keep the old due time; at full lives no
    // new refill starts.
    ClearRefillTimer();
    TryStartRefillTimer(elapsed % duration);
    EventRefillToMaxStateUpdated.Invoke();
}

void LivesTimer::TryApplyInfinity(std::int32_t durationInSec) {
    if (!_saveModel) return;
    SaveDataLives& data = _saveModel->Data();
    pr::DateTime base = _clock->Now();
    if (data.LivesInfinityEndTime.Value()) {
        if (!_activeInfinity) _activeInfinity = data.LivesInfinityEndTime.Value();
        // Periods stack: with 10 minutes left, a grant of 1800 s ends 40 minutes from now. An end
        // already past is not extended, so the grant counts from now.
        if (durationInSec > 0 && *_activeInfinity > base) base = *_activeInfinity;
    }
    if (durationInSec <= 0) return;
    const pr::DateTime end = base + std::chrono::seconds(durationInSec);
    data.LivesInfinityEndTime.SetValue(end);
    _activeInfinity = end;
    EventInfinityStateUpdated.Invoke(true);
    EventRefillToMaxStateUpdated.Invoke();
    data.LivesInfinityAppliedDurationInSec.SetValue(
        SaturatingCount(std::int64_t{data.LivesInfinityAppliedDurationInSec.Value()} + durationInSec));
}

void LivesTimer::CancelInfinity() {
    if (_activeInfinity) ClearInfinityTimer();
}

void LivesTimer::ClearInfinityTimer() {
    _activeInfinity.reset();
    if (_saveModel) {
        _saveModel->Data().LivesInfinityEndTime.SetValue(std::nullopt);
        _saveModel->Data().LivesInfinityAppliedDurationInSec.SetValue(0);
    }
    EventInfinityStateUpdated.Invoke(false);
}

void LivesTimer::InfinityPass() {
    if (!_activeInfinity || !_saveModel) return;
    const pr::DateTime now = _clock->Now();
    if (*_activeInfinity > now) {
        _cachedTimeSpan = *_activeInfinity - now;
        EventInfinityTimerUpdated.Invoke(_cachedTimeSpan);
        return;
    }
    // Reported before clearing, which sets the applied duration back to 0. A total of 5400 s ends
    // the placement in "1h30m", and 3 lives are reported as 1000003.
    if (_reports) {
        const std::int64_t applied = _saveModel->Data().LivesInfinityAppliedDurationInSec.Value();
        _reports->SpendVirtualCurrency("lives", "infinite_lives_are_stopped_" + DurationParts(applied),
                                       _lives->Lives() + InfinityReportValue, InfinityReportValue, false);
    }
    ClearInfinityTimer();
}

std::optional<pr::Ticks> LivesTimer::TryGetRefillToMaxTimeSpan() const {
    if (!_activeRefill) return std::nullopt;
    // The running refill brings one of the missing lives, hence the -1. With 2 of 5 lives, 60 s
    // per life and 20 s left, the answer is 20 + 2 * 60 = 140 s.
    const std::int64_t missing =
        std::max<std::int64_t>(0, std::int64_t{Config().MaxLivesCount} - _lives->Lives() - 1);
    return (*_activeRefill - _clock->Now()) + std::chrono::duration_cast<pr::Ticks>(std::chrono::seconds(
                                                  missing * Config().LiveRefillDurationInSec));
}

std::string LivesTimer::DurationParts(std::int64_t seconds) {
    std::string text;
    // Each part is what the larger units leave over: 90061 s gives "1d1h1m1s", and 0 gives an
    // empty text.
    const std::int64_t parts[] = {seconds / 86400, seconds % 86400 / 3600, seconds % 3600 / 60, seconds % 60};
    const char units[] = {'d', 'h', 'm', 's'};
    for (int i = 0; i < 4; ++i)
        if (parts[i] > 0) text += fmt::format("{}{}", parts[i], units[i]);
    return text;
}
