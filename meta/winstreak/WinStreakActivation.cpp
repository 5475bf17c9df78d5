/*
 * Runs the event's cycle: an active period, then an inactive one, then active again. Initialize
 * restores the state from the saved end times, and HandleActivation makes at most one move per
 * call once the running countdown is over. Timer completion only notifies the owner, so the state
 * stays put until HandleActivation is called. DeInitialize drops the timers and the save model,
 * after which the step does nothing.
 */
#include "meta/winstreak/WinStreakActivation.h"

#include "economy/progress/ProgressLevelService.h"
#include "meta/winstreak/SaveDataWinStreak.h"
#include "meta/winstreak/WinStreakConfig.h"
#include "meta/winstreak/WinStreakService.h"

#include <limits>

void WinStreakActivation::Initialize(WinStreakService& service, const IDateTimeService& clock,
                                     const ProgressLevelService& progress, const WinStreakConfig& config,
                                     SaveModelWinStreak& saveModel, Callbacks callbacks) {
    _cachedWinStreakService = &service;
    _cachedConfig = &config;
    _cachedProgressLevelService = &progress;
    _cachedSaveModel = &saveModel;
    _callbacks = std::move(callbacks);
    // Raises the state callback before this call has built its timers; a restored period raises it
    // again below.
    SetState(ActivationState::None);
    SaveDataWinStreak& data = saveModel.Data();
    const Callback<void()> completed{this, &WinStreakActivation::OnTimerCompleted};
    _timerActiveState = std::make_unique<ExpireTimer>(data.ActiveStateEndTime, clock,
                                                      config.ActiveStateDurationInSec, completed);
    _timerInactiveState = std::make_unique<ExpireTimer>(data.InactiveStateEndTime, clock,
                                                        config.InactiveStateDurationInSec, completed);
    // While the event is disabled the state stays None, so the first step after the required level
    // is reached opens an active period.
    if (!IsWinStreakEnabled()) return;
    // The active end time is checked first and wins if both are held.
    if (_timerActiveState->HasActualEndTime())
        SetState(ActivationState::Active);
    else if (_timerInactiveState->HasActualEndTime())
        SetState(ActivationState::Inactive);
}

void WinStreakActivation::DeInitialize() {
    if (_timerActiveState) _timerActiveState->Dispose();
    if (_timerInactiveState) _timerInactiveState->Dispose();
    _timerActiveState.reset();
    _timerInactiveState.reset();
    _cachedSaveModel = nullptr;
}

bool WinStreakActivation::IsWinStreakEnabled() const {
    // With a threshold of 5, level 4 is too early and level 5 is enough.
    return _cachedConfig && _cachedConfig->IsWinStreakFlowEnabled &&
           _cachedProgressLevelService->LevelNumber() >= _cachedConfig->EnableFromLevelNumber;
}

void WinStreakActivation::HandleActivation(bool& isShowScreen) {
    isShowScreen = false;
    if (!_cachedSaveModel || !IsWinStreakEnabled()) return;
    SaveDataWinStreak& data = _cachedSaveModel->Data();
    switch (_currentActivationState) {
    case ActivationState::None:
        break;
    case ActivationState::Active:
        // A running period changes nothing, and `isShowScreen` stays false.
        if (_timerActiveState->IsTimerInProgress()) return;
        // The period's rewards are settled while its held count still names it.
        if (_callbacks.ActivePeriodEnding) _callbacks.ActivePeriodEnding();
        _timerActiveState->ResetEndTime();
        _timerInactiveState->SetupEndTime(false);
        SetState(ActivationState::Inactive);
        _cachedWinStreakService->Join(false);
        // The count stops at the int limit, where adding 1 would overflow.
        if (data.HeldOccasionsCount.Value() < std::numeric_limits<std::int32_t>::max())
            data.HeldOccasionsCount.SetValue(data.HeldOccasionsCount.Value() + 1);
        isShowScreen = true;
        return;
    case ActivationState::Inactive:
        if (_timerInactiveState->IsTimerInProgress()) return;
        _timerInactiveState->ResetEndTime();
        // An elapsed inactive period leaves the switch, as None does, to start the next active
        // one.
        break;
    }
    _timerActiveState->SetupEndTime(false);
    SetState(ActivationState::Active);
    // Both kinds of period begin with the player not joined.
    _cachedWinStreakService->Join(false);
    isShowScreen = true;
}

std::int32_t WinStreakActivation::HeldOccasionsCount() const {
    return _cachedSaveModel ? _cachedSaveModel->Data().HeldOccasionsCount.Value() : 0;
}

pr::DateTime WinStreakActivation::ActiveStateEndTime() const {
    return _timerActiveState ? _timerActiveState->GetEndTime() : pr::DateTime();
}

pr::DateTime WinStreakActivation::InactiveStateEndTime() const {
    return _timerInactiveState ? _timerInactiveState->GetEndTime() : pr::DateTime();
}

// Covers whichever period is current, inactive included. In None it returns false with a duration
// of 0.
bool WinStreakActivation::TryGetActiveExpireTime(pr::Ticks& durationUntilEnd) const {
    durationUntilEnd = pr::Ticks{0};
    const ExpireTimer* timer = nullptr;
    if (_currentActivationState == ActivationState::Active) timer = _timerActiveState.get();
    if (_currentActivationState == ActivationState::Inactive) timer = _timerInactiveState.get();
    if (!timer) return false;
    durationUntilEnd = timer->GetDurationUntilEnd();
    return true;
}

// Touches just the end time; the state follows at a later HandleActivation.
void WinStreakActivation::DebugEndActiveState() {
    if (_timerActiveState) _timerActiveState->SetupEndTime(true);
}

void WinStreakActivation::DebugEndInactiveState() {
    if (_timerInactiveState) _timerInactiveState->SetupEndTime(true);
}

void WinStreakActivation::SetState(ActivationState state) {
    // The state is stored before the callback runs, so a handler reading CurrentActivationState
    // sees the new one.
    _currentActivationState = state;
    if (_callbacks.ActivationStateUpdated) _callbacks.ActivationStateUpdated(state);
}

void WinStreakActivation::OnTimerCompleted() {
    if (_callbacks.AnyActivationTimerCompleted) _callbacks.AnyActivationTimerCompleted();
}
