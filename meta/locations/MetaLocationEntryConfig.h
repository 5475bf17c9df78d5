#pragma once

#include "meta/rewards/RewardConfig.h"

#include <cstdint>
#include <string>
#include <vector>

/// One location of the meta map: its title, its total cost split over its buildings by weight, and
/// the rewards of completed buildings.
class MetaLocationEntryConfig {
public:
    /// The reward of one completed building.
    struct RewardByBuildingIndex {
        std::int32_t BuildingIndex = 0;
        RewardConfig Reward;
    };

    /// The localisation term of the title; lower-cased it is the location's analytics id.
    std::string Title;
    std::int32_t TotalCost = 0;
    std::vector<float> Weights;
    std::vector<RewardByBuildingIndex> ProgressRewards;
    std::string BackgroundMaterial;
    std::string PrefabReferenceLocation;
    /// Computed by `Setup`, never saved.
    std::vector<std::int32_t> BuildingsCosts;

    /// Splits `TotalCost` over the buildings: a whole unit per weight, rounded half to even, the last
    /// building taking what is left. When that leaves a building below 1 (the last can absorb too
    /// much), the cost is split by largest remainders instead, each building getting at least 1.
    void Setup();
    /// The first reward listed for that building.
    bool TryGetProgressReward(std::int32_t buildingIndex, RewardConfig& reward) const;
    std::string LocationId() const;

    /// The split by largest remainders with a minimum of 1 per building; needs `TotalCost` at least
    /// the number of buildings.
    static std::vector<std::int32_t> SplitByLargestRemainder(std::int32_t totalCost,
                                                             const std::vector<float>& weights);
};
