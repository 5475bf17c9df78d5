#pragma once

#include "foundation/timers/ExpireTimer.h"
#include "foundation/utilities/events/Callback.h"

#include <cstdint>
#include <memory>

class IDateTimeService;
class ProgressLevelService;
class SaveModelWinStreak;
class WinStreakService;
struct WinStreakConfig;

/// The win streak's cycle of active and inactive periods over the two saved end times. A new
/// period is timed from the step that starts it.
class WinStreakActivation {
public:
    enum class ActivationState : std::int32_t { None = 0, Active = 1, Inactive = 2 };

    /// The callbacks carry the new state, a completed countdown, and the end of an active period
    /// (raised before the held count rises, while the period's scores are still held).
    struct Callbacks {
        Callback<void(ActivationState)> ActivationStateUpdated;
        Callback<void()> AnyActivationTimerCompleted;
        Callback<void()> ActivePeriodEnding;
    };

    WinStreakActivation() = default;
    WinStreakActivation(const WinStreakActivation&) = delete;
    WinStreakActivation& operator=(const WinStreakActivation&) = delete;

    /// Everything passed must outlive `DeInitialize`.
    void Initialize(WinStreakService& service, const IDateTimeService& clock,
                    const ProgressLevelService& progress, const WinStreakConfig& config,
                    SaveModelWinStreak& saveModel, Callbacks callbacks);
    void DeInitialize();

    bool IsWinStreakEnabled() const;
    /// The period step; true in `isShowScreen` when a period began.
    void HandleActivation(bool& isShowScreen);

    ActivationState CurrentActivationState() const { return _currentActivationState; }
    std::int32_t HeldOccasionsCount() const;
    pr::DateTime ActiveStateEndTime() const;
    pr::DateTime InactiveStateEndTime() const;
    bool TryGetActiveExpireTime(pr::Ticks& durationUntilEnd) const;

    void DebugEndActiveState();
    void DebugEndInactiveState();

private:
    void SetState(ActivationState state);
    void OnTimerCompleted();

    WinStreakService* _cachedWinStreakService = nullptr;
    const WinStreakConfig* _cachedConfig = nullptr;
    const ProgressLevelService* _cachedProgressLevelService = nullptr;
    SaveModelWinStreak* _cachedSaveModel = nullptr;
    std::unique_ptr<ExpireTimer> _timerActiveState;
    std::unique_ptr<ExpireTimer> _timerInactiveState;
    Callbacks _callbacks;
    ActivationState _currentActivationState = ActivationState::None;
};
