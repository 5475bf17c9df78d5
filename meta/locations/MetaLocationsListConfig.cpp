/*
 * Answers index and affordability questions about the ordered locations. Setup has to run before
 * CanSpendCurrencyToBuild, which reads the computed building costs; the index methods depend on
 * the list alone.
 */
#include "meta/locations/MetaLocationsListConfig.h"

#include <algorithm>

void MetaLocationsListConfig::Setup() {
    for (MetaLocationEntryConfig& entry : LocationList)
        entry.Setup();
}

const MetaLocationEntryConfig* MetaLocationsListConfig::GetLocationConfig(std::int32_t index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return &LocationList[static_cast<size_t>(index)];
}

void MetaLocationsListConfig::ClampIndex(std::int32_t& index, bool& isMaxIndex,
                                         bool& isGreaterThanMaxBeforeClamp) const {
    // Taken before the clamp hides it: with 3 locations, index 5 sets this flag and becomes 3,
    // while isMaxIndex is true just for 2.
    isGreaterThanMaxBeforeClamp = index >= Count();
    index = std::clamp(index, 0, Count());
    isMaxIndex = index == Count() - 1;
}

bool MetaLocationsListConfig::CanSpendCurrencyToBuild(
    std::int32_t currentCurrencyCount, std::int32_t currentLocationIndex, std::int32_t currentFilledCost,
    std::int32_t& buildingsCount, std::int32_t& lastBuildingIndexThatCanBeCompleted) const {
    buildingsCount = 0;
    lastBuildingIndexThatCanBeCompleted = -1;
    const MetaLocationEntryConfig* entry = GetLocationConfig(currentLocationIndex);
    if (!entry) return false;
    const std::vector<std::int32_t>& costs = entry->BuildingsCosts;
    // 64-bit throughout, so no wallet or cost can wrap.
    std::int64_t rest = currentFilledCost;
    size_t current = costs.size();
    for (size_t i = 0; i < costs.size(); ++i) {
        // Buildings fill in order; a rest of exactly 0 means this one is complete and the next is
        // current.
        rest -= costs[i];
        if (rest < 0) {
            current = i;
            break;
        }
    }
    if (current == costs.size()) return false;
    // The rest is now minus what the current building lacks: costs 3, 3, 4 with 4 filled lack 2,
    // so a wallet of 6 keeps 4, pays the last building too and gives count 2, index 2.
    std::int64_t currency = std::int64_t{currentCurrencyCount} + rest;
    if (currency < 0) return false;
    buildingsCount = 1;
    lastBuildingIndexThatCanBeCompleted = static_cast<std::int32_t>(current);
    for (size_t j = current + 1; j < costs.size(); ++j) {
        currency -= costs[j];
        if (currency < 0) break;
        ++buildingsCount;
        lastBuildingIndexThatCanBeCompleted = static_cast<std::int32_t>(j);
    }
    return buildingsCount > 0;
}
