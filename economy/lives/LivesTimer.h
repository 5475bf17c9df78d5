#pragma once

#include "economy/app/EconomicsConfig.h"
#include "foundation/utilities/events/Event.h"
#include "platform/datetime/DateTime.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class IDateTimeService;
class IVirtualCurrencyReports;
class LivesService;
class SaveModelLives;

/// Refills one life per refill duration up to the maximum, catching up on the time the game was
/// closed, and runs periods of infinite lives that stack. Two loops poll every 125 ms of game time;
/// they end when the timer is cancelled or destroyed. All spans are taken between instants.
class LivesTimer {
public:
    static constexpr std::int64_t DeltaInMilliSec = 125;
    /// The value the infinite-lives reports add to the lives.
    static constexpr std::int64_t InfinityReportValue = 1000000;

    LivesTimer() = default;
    ~LivesTimer();
    LivesTimer(const LivesTimer&) = delete;
    LivesTimer& operator=(const LivesTimer&) = delete;

    /// Restores a saved refill and infinity period, then starts both loops, each making its first
    /// pass at once. Everything passed must outlive the timer or its `Cancel`; `reports` may be null.
    void Initialize(LivesService& lives, const IDateTimeService& clock, IVirtualCurrencyReports* reports,
                    SaveModelLives& saveModel, const EconomicsConfig& config);
    /// Ends both loops; the timer touches nothing afterwards.
    void Cancel();

    void TryStartRefillTimer(std::int64_t shiftTimeAheadInSec);
    void TryCancelRefillTimer();
    void ClearRefillTimer();
    /// Grants `durationInSec` of infinite lives from the later of now and the held end; 0 or less
    /// only restores a saved period.
    void TryApplyInfinity(std::int32_t durationInSec);
    /// Ends a period without its report (debug).
    void CancelInfinity();
    void ClearInfinityTimer();

    bool IsInfinityActive() const { return _activeInfinity.has_value(); }
    /// The time until lives are full; none when no refill runs.
    std::optional<pr::Ticks> TryGetRefillToMaxTimeSpan() const;
    std::optional<pr::DateTime> TryGetInfinityEndTime() const { return _activeInfinity; }
    pr::Ticks CachedTimeSpan() const { return _cachedTimeSpan; }

    /// One pass of each loop; the loops call them every 125 ms.
    void RefillPass();
    void InfinityPass();

    /// "1h30m" for 5400 s: days, hours, minutes and seconds, each only when above 0.
    static std::string DurationParts(std::int64_t seconds);

    Event<pr::Ticks> EventRefillTimerUpdated;
    Event<> EventRefillToMaxStateUpdated;
    Event<bool> EventInfinityStateUpdated;
    Event<pr::Ticks> EventInfinityTimerUpdated;

private:
    static pr::Task<void> RefillLoop(LivesTimer* timer, std::shared_ptr<const bool> cancelled);
    static pr::Task<void> InfinityLoop(LivesTimer* timer, std::shared_ptr<const bool> cancelled);
    const LivesConfig& Config() const { return _config->Lives; }

    LivesService* _lives = nullptr;
    const IDateTimeService* _clock = nullptr;
    IVirtualCurrencyReports* _reports = nullptr;
    SaveModelLives* _saveModel = nullptr;
    const EconomicsConfig* _config = nullptr;
    std::optional<pr::DateTime> _activeRefill;
    std::optional<pr::DateTime> _activeInfinity;
    pr::Ticks _cachedTimeSpan{0};
    /// Shared with the loops, which stop once it reads true.
    std::shared_ptr<bool> _cancelled;
};
