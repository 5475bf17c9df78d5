#pragma once

#include "meta/rewards/RewardConfig.h"

#include <cstdint>
#include <vector>

/// One milestone of the win-streak ladder: its score and the rewards it grants, one per held period
/// in turn.
struct MilestoneConfig {
    std::int32_t Score = 0;
    std::vector<RewardConfig> RewardList;

    /// The reward for the period with that many periods held before it (cycling through the list);
    /// null when the list is empty.
    const RewardConfig* GetRewardConfig(std::int32_t heldOccasionsCount) const {
        if (RewardList.empty()) return nullptr;
        const auto count = static_cast<std::int64_t>(RewardList.size());
        const std::int64_t index = ((std::int64_t{heldOccasionsCount} % count) + count) % count;
        return &RewardList[static_cast<size_t>(index)];
    }
};
