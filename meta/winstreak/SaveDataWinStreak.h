/*
 * Holds the win streak's saved state, shared by WinStreakActivation, which moves the end times and
 * the held count, and WinStreakProgression, which moves the scores.
 */
#pragma once

#include "foundation/save/SaveDataKey.h"
#include "foundation/utilities/save/SaveDataVersioned.h"
#include "foundation/utilities/save/SaveModelVersioned.h"

/// The saved win streak: its periods, scores and the number of periods held.
class SaveDataWinStreak final : public SaveDataVersioned {
public:
    ReactivePropertyBool IsUserJoined{false};
    ReactivePropertyDateTimeNullable ActiveStateEndTime;
    ReactivePropertyDateTimeNullable InactiveStateEndTime;
    ReactivePropertyInt CurrentScore{0};
    // Rewards are granted from this score up to CurrentScore, after which it is set to
    // CurrentScore.
    ReactivePropertyInt LastSeenScore{0};
    // Survives the end of a period, when the other two scores return to 0.
    ReactivePropertyInt BestScore{0};
    // Selects the milestone reward: with three rewards listed and 4 periods held, index 1 is used.
    ReactivePropertyInt HeldOccasionsCount{0};

    std::string_view SaveKey() const override { return SaveDataKey::SaveDataWinStreak; }
    SaveFields Fields() override {
        return {{"IsUserJoined", &IsUserJoined},   {"ActiveStateEndTime", &ActiveStateEndTime},
                {"InactiveStateEndTime", &InactiveStateEndTime}, {"CurrentScore", &CurrentScore},
                {"LastSeenScore", &LastSeenScore}, {"BestScore", &BestScore},
                {"HeldOccasionsCount", &HeldOccasionsCount}};
    }
};

/// The model of the win-streak record.
class SaveModelWinStreak final : public SaveModelVersioned<SaveDataWinStreak> {
public:
    using SaveModelVersioned::SaveModelVersioned;
};
