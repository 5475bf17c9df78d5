#pragma once

#include "meta/locations/MetaLocationEntryConfig.h"

#include <cstdint>
#include <vector>

/// The ordered locations of the meta map; at least one.
class MetaLocationsListConfig {
public:
    std::vector<MetaLocationEntryConfig> LocationList;

    std::int32_t Count() const { return static_cast<std::int32_t>(LocationList.size()); }
    /// Splits the costs of every location, in list order.
    void Setup();
    /// The entry, or null when the index is outside the list.
    const MetaLocationEntryConfig* GetLocationConfig(std::int32_t index) const;
    /// Clamps to 0..Count (Count is the coming-soon slot past the last location).
    void ClampIndex(std::int32_t& index, bool& isMaxIndex, bool& isGreaterThanMaxBeforeClamp) const;
    /// Whether `currentCurrencyCount` can finish at least one building of the location, given what is
    /// poured into it; false for a complete location.
    bool CanSpendCurrencyToBuild(std::int32_t currentCurrencyCount, std::int32_t currentLocationIndex,
                                 std::int32_t currentFilledCost, std::int32_t& buildingsCount,
                                 std::int32_t& lastBuildingIndexThatCanBeCompleted) const;
};
