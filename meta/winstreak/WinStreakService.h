/*
 * Owns the two halves of the win-streak event by value and offers them beside the joined flag and
 * the events a listener needs. Activation and progression both receive a reference to this
 * service, and its handlers are bound to its address, so it has to stay where it was loaded.
 */
#pragma once

#include "economy/app/EconomicsConfig.h"
#include "foundation/app/IService.h"
#include "foundation/timers/IExpireTimeProvider.h"
#include "foundation/utilities/events/Event.h"
#include "meta/winstreak/WinStreakActivation.h"
#include "meta/winstreak/WinStreakProgression.h"

class IDateTimeService;
class ProgressLevelService;
class SaveLoadService;
class SaveModelWinStreak;

/// The win-streak event: its period cycle (`Activation`) and its scores and rewards (`Progression`),
/// kept in the win-streak record.
class WinStreakService final : public IService, public IExpireTimeProvider {
public:
    WinStreakService() = default;
    ~WinStreakService() override;
    // A copy would share the record while the registered callbacks still pointed at the first
    // object.
    WinStreakService(const WinStreakService&) = delete;
    WinStreakService& operator=(const WinStreakService&) = delete;

    /// Everything passed must outlive `UnLoad`.
    void Load(SaveLoadService& saves, const IDateTimeService& clock, const ProgressLevelService& progress,
              const EconomicsConfig& config);
    void UnLoad();

    bool IsUserJoined() const;
    void Join(bool status);
    bool TryGetActiveExpireTime(pr::Ticks& durationUntilEnd) const override;

    WinStreakActivation& Activation() { return _winStreakActivation; }
    const WinStreakActivation& Activation() const { return _winStreakActivation; }
    WinStreakProgression& Progression() { return _winStreakProgression; }
    const WinStreakProgression& Progression() const { return _winStreakProgression; }

    // Raised with the flag's current state, read back from the record.
    Event<bool> EventIsUserJoinedUpdated;
    Event<WinStreakActivation::ActivationState> EventActivationStateUpdated;
    Event<> EventAnyActivationTimerCompleted;

private:
    // These four are bound as callbacks in Load, the first to the record's flag and the others to
    // activation.
    void OnIsUserJoinedChanged();
    void OnActivationStateUpdated(WinStreakActivation::ActivationState state);
    void OnAnyActivationTimerCompleted();
    void OnActivePeriodEnding();

    // Not owned. It is set between Load and UnLoad, and the other methods take null as not loaded.
    SaveModelWinStreak* _cachedSaveModel = nullptr;
    WinStreakActivation _winStreakActivation;
    WinStreakProgression _winStreakProgression;
};
