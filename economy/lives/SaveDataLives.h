#pragma once

#include "foundation/save/SaveDataKey.h"
#include "foundation/utilities/save/SaveDataVersioned.h"
#include "foundation/utilities/save/SaveModelVersioned.h"

/// The saved lives, the running refill and the infinite-lives period.
class SaveDataLives final : public SaveDataVersioned {
public:
    /// -1 until the configured initial count replaces it.
    ReactivePropertyInt Lives{-1};
    /// When the running refill completes; none while no refill runs.
    ReactivePropertyDateTimeNullable NextLiveRefillCompleteTime;
    /// The end of the infinite-lives period; none when there is none.
    ReactivePropertyDateTimeNullable LivesInfinityEndTime;
    /// Seconds of infinite lives granted since the period began.
    ReactivePropertyInt LivesInfinityAppliedDurationInSec{0};

    std::string_view SaveKey() const override { return SaveDataKey::SaveDataLives; }
    SaveFields Fields() override {
        return {{SaveDataKey::Lives, &Lives},
                {SaveDataKey::NextLiveRefillCompleteTime, &NextLiveRefillCompleteTime},
                {SaveDataKey::LivesInfinityEndTime, &LivesInfinityEndTime},
                {SaveDataKey::LivesInfinityAppliedDurationInSec, &LivesInfinityAppliedDurationInSec}};
    }
};

/// The model of the lives record.
class SaveModelLives final : public SaveModelVersioned<SaveDataLives> {
public:
    using SaveModelVersioned::SaveModelVersioned;
};
