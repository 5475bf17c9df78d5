/*
 * Turns a location's total cost and weights into one whole cost per building, and looks up its
 * rewards and id. Setup tries the unit split first and replaces the whole result with the
 * largest-remainder split if a cost came out below 1. It must run before BuildingsCosts is read,
 * and again after TotalCost or Weights change.
 */
#include "meta/locations/MetaLocationEntryConfig.h"

#include "meta/locations/MetaLocationsUtility.h"
#include "platform/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

std::vector<std::int32_t> SplitByUnit(std::int32_t totalCost, const std::vector<float>& weights) {
    std::vector<std::int32_t> costs(weights.size(), 0);
    if (weights.empty()) return costs;
    float weightSum = 0.0f;
    for (float weight : weights)
        weightSum += weight;
    // The unit is rounded before it is multiplied: cost 10 over weights 1, 1, 1 gives unit 3 and
    // costs 3, 3, 4. Cost 6 over four weights of 1 rounds 1.5 to 2 and gives 2, 2, 2, 0.
    const float unit =
        static_cast<float>(MetaLocationsUtility::RoundToInt(static_cast<float>(totalCost) / weightSum));
    std::int64_t sum = 0;
    for (size_t i = 0; i + 1 < weights.size(); ++i) {
        costs[i] = MetaLocationsUtility::RoundToInt(weights[i] * unit);
        sum += costs[i];
    }
    // The difference can be 0 or negative, which Setup detects.
    costs.back() = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        totalCost - sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    return costs;
}

} // namespace

std::vector<std::int32_t>
MetaLocationEntryConfig::SplitByLargestRemainder(std::int32_t totalCost, const std::vector<float>& weights) {
    const size_t count = weights.size();
    std::vector<std::int32_t> costs(count, 1);
    // One is set aside per building and the rest shared by weight: cost 10 over weights 1, 2, 3
    // leaves 7, floors to 1, 2, 3 and gives the remaining 1 to the third building, so 2, 3, 5.
    const std::int64_t rest = std::int64_t{totalCost} - static_cast<std::int64_t>(count);
    if (count == 0 || rest <= 0) return costs;
    const double weightSum = std::accumulate(weights.begin(), weights.end(), 0.0);
    std::vector<double> remainders(count);
    std::int64_t given = 0;
    for (size_t i = 0; i < count; ++i) {
        const double quota = static_cast<double>(rest) * weights[i] / weightSum;
        const double whole = std::floor(quota);
        costs[i] += static_cast<std::int32_t>(whole);
        given += static_cast<std::int64_t>(whole);
        remainders[i] = quota - whole;
    }
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    // Stable, so equal remainders favour the earlier building.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return remainders[a] > remainders[b]; });
    for (size_t k = 0; given < rest; ++k, ++given)
        ++costs[order[k % count]];
    return costs;
}

void MetaLocationEntryConfig::Setup() {
    BuildingsCosts = SplitByUnit(TotalCost, Weights);
    // Also true for an empty list, so a location without weights skips the second split.
    const bool allPositive = std::all_of(BuildingsCosts.begin(), BuildingsCosts.end(),
                                         [](std::int32_t cost) { return cost >= 1; });
    if (allPositive) return;
    BuildingsCosts = SplitByLargestRemainder(TotalCost, Weights);
    pr::Log::Warning(
        fmt::format("MetaLocationEntryConfig: location \"{}\" of cost {} left a building below 1 "
                    "with the whole-unit split; split by largest remainders instead",
                    Title, TotalCost));
}

bool MetaLocationEntryConfig::TryGetProgressReward(std::int32_t buildingIndex, RewardConfig& reward) const {
    for (const RewardByBuildingIndex& entry : ProgressRewards) {
        if (entry.BuildingIndex != buildingIndex) continue;
        reward = entry.Reward;
        return true;
    }
    return false;
}

std::string MetaLocationEntryConfig::LocationId() const {
    std::string id = Title;
    // std::tolower is undefined for a negative char, hence the unsigned parameter.
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return id;
}
