/*
 * Places a score on the milestone ladder and collects the rewards earned between two scores. Score
 * lookups clamp their input first and rely on the ascending order of the milestones. Spans point
 * into this object, so they hold only while its milestones stay unchanged.
 */
#include "meta/winstreak/WinStreakProgressionConfig.h"

#include <algorithm>

std::int32_t WinStreakProgressionConfig::ClampScore(std::int32_t score) const {
    const std::int32_t cap = Milestones.empty() ? 0 : Milestones.back().Score;
    // std::clamp needs an upper bound that is not below the lower one, so the cap is raised to at
    // least 0.
    return std::clamp(score, 0, std::max(0, cap));
}

WinStreakProgressionConfig::MilestoneSpan
WinStreakProgressionConfig::GetMilestonesByScore(std::int32_t score) const {
    if (Milestones.empty()) return {&FirstMilestone, &FirstMilestone, true};
    const std::int32_t clamped = ClampScore(score);
    // The top has no next milestone. With scores 5 and 10, both 10 and 14 end here, while 7 gives
    // the span 5 to 10.
    if (clamped == Milestones.back().Score) return {&Milestones.back(), &Milestones.back(), false};
    const auto next = std::find_if(Milestones.begin(), Milestones.end(),
                                   [&](const MilestoneConfig& m) { return m.Score > clamped; });
    if (next == Milestones.begin()) return {&FirstMilestone, &*next, true};
    return {&*(next - 1), &*next, false};
}

std::int32_t
WinStreakProgressionConfig::GetScoreCountToPreviousMilestone(const MilestoneConfig* milestone) const {
    for (size_t i = 0; i < Milestones.size(); ++i) {
        // Compared by address, so a copy of a milestone yields 0.
        if (&Milestones[i] != milestone) continue;
        return i == 0 ? Milestones[i].Score : Milestones[i].Score - Milestones[i - 1].Score;
    }
    return 0;
}

void WinStreakProgressionConfig::GetAllRewardsBetweenScore(std::int32_t scoreFromExclusive,
                                                           std::int32_t scoreToInclusive,
                                                           std::int32_t heldOccasionsCount,
                                                           std::vector<RewardConfig>& rewards) const {
    const std::int32_t from = ClampScore(scoreFromExclusive);
    const std::int32_t to = ClampScore(scoreToInclusive);
    for (const MilestoneConfig& milestone : Milestones) {
        // With milestones 5, 10 and 15, going from 5 to 10 pays only 10, so adjoining ranges do
        // not pay one twice.
        if (milestone.Score <= from || milestone.Score > to) continue;
        if (const RewardConfig* reward = milestone.GetRewardConfig(heldOccasionsCount))
            rewards.push_back(*reward);
    }
}
