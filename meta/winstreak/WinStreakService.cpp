/*
 * Joins the win streak's period cycle and its scores around one save record. Load listens to the
 * joined flag, then initializes activation and progression; UnLoad takes all of this back. What
 * activation reports is passed on as events, except the end of an active period, which goes
 * straight to progression.
 */
#include "meta/winstreak/WinStreakService.h"

#include "foundation/save/SaveLoadService.h"
#include "meta/winstreak/SaveDataWinStreak.h"

#include <stdexcept>

WinStreakService::~WinStreakService() { UnLoad(); }

void WinStreakService::Load(SaveLoadService& saves, const IDateTimeService& clock,
                            const ProgressLevelService& progress, const EconomicsConfig& config) {
    _cachedSaveModel = saves.GetSaveModel<SaveModelWinStreak>();
    // Thrown before anything is subscribed, and the pointer is still null, so a later UnLoad has
    // nothing to undo.
    if (!_cachedSaveModel) throw std::logic_error("WinStreakService: the win-streak record is not loaded");
    _cachedSaveModel->Data().IsUserJoined.ValueChanged.Add({this, &WinStreakService::OnIsUserJoinedChanged});
    WinStreakActivation::Callbacks callbacks;
    callbacks.ActivationStateUpdated = {this, &WinStreakService::OnActivationStateUpdated};
    callbacks.AnyActivationTimerCompleted = {this, &WinStreakService::OnAnyActivationTimerCompleted};
    callbacks.ActivePeriodEnding = {this, &WinStreakService::OnActivePeriodEnding};
    _winStreakActivation.Initialize(*this, clock, progress, config.WinStreak, *_cachedSaveModel,
                                    std::move(callbacks));
    _winStreakProgression.Initialize(*this, config.WinStreak, *_cachedSaveModel);
}

void WinStreakService::UnLoad() {
    // The null record marks the unloaded state, which lets the destructor call UnLoad after an
    // explicit one.
    if (!_cachedSaveModel) return;
    // Names the same object and method as the Add in Load. The record can outlive this service and
    // must not keep a listener into it.
    _cachedSaveModel->Data().IsUserJoined.ValueChanged.Remove(
        {this, &WinStreakService::OnIsUserJoinedChanged});
    _winStreakActivation.DeInitialize();
    _winStreakProgression.DeInitialize();
    _cachedSaveModel = nullptr;
}

bool WinStreakService::IsUserJoined() const {
    return _cachedSaveModel && _cachedSaveModel->Data().IsUserJoined.Value();
}

void WinStreakService::Join(bool status) {
    // Raises no event itself: listeners hear of a change through the flag's ValueChanged and
    // OnIsUserJoinedChanged. Before Load the request is dropped.
    if (_cachedSaveModel) _cachedSaveModel->Data().IsUserJoined.SetValue(status);
}

bool WinStreakService::TryGetActiveExpireTime(pr::Ticks& durationUntilEnd) const {
    return _winStreakActivation.TryGetActiveExpireTime(durationUntilEnd);
}

void WinStreakService::OnIsUserJoinedChanged() { EventIsUserJoinedUpdated.Invoke(IsUserJoined()); }
void WinStreakService::OnActivationStateUpdated(WinStreakActivation::ActivationState state) {
    EventActivationStateUpdated.Invoke(state);
}
void WinStreakService::OnAnyActivationTimerCompleted() { EventAnyActivationTimerCompleted.Invoke(); }
void WinStreakService::OnActivePeriodEnding() { _winStreakProgression.HandleActivePeriodEnding(); }
