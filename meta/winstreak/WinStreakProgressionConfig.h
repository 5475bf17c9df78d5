#pragma once

#include "meta/winstreak/MilestoneConfig.h"

#include <cstdint>
#include <vector>

/// The win-streak ladder: milestones with strictly ascending scores, the last capping the score,
/// and the lower bound used below the first of them.
class WinStreakProgressionConfig {
public:
    /// The two milestones around a score: the last one reached and the next one.
    struct MilestoneSpan {
        const MilestoneConfig* From = nullptr;
        const MilestoneConfig* To = nullptr;
        bool IsLessThanMinMilestone = false;
    };

    MilestoneConfig FirstMilestone{1, {}};
    std::vector<MilestoneConfig> Milestones;

    /// Within 0 and the last milestone's score (0 when there are no milestones).
    std::int32_t ClampScore(std::int32_t score) const;
    MilestoneSpan GetMilestonesByScore(std::int32_t score) const;
    /// The score between `milestone` and the one before it; its own score for the first; 0 when it
    /// is not on the ladder.
    std::int32_t GetScoreCountToPreviousMilestone(const MilestoneConfig* milestone) const;
    /// Appends the reward of every milestone whose score lies in (from, to], ascending; a milestone
    /// without rewards adds none.
    void GetAllRewardsBetweenScore(std::int32_t scoreFromExclusive, std::int32_t scoreToInclusive,
                                   std::int32_t heldOccasionsCount, std::vector<RewardConfig>& rewards) const;
};
