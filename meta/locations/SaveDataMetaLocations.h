/*
 * Holds the meta map's saved progress as reactive fields and exposes them, with a save key, to the
 * versioned save model.
 */
#pragma once

#include "foundation/save/SaveDataKey.h"
#include "foundation/utilities/save/SaveDataVersioned.h"
#include "foundation/utilities/save/SaveModelVersioned.h"

/// The saved meta wallet and the building progress on the meta map.
class SaveDataMetaLocations final : public SaveDataVersioned {
public:
    ReactivePropertyInt MetaCurrency{0};
    ReactivePropertyInt ActiveLocationIndex{0};
    // Starts at 0, like the location index, so a fresh record has nothing filled yet.
    ReactivePropertyInt ActiveFilledCost{0};
    ReactivePropertyBool HasSpentCurrencyInMeta{false};
    // Starts at -1, below index 0, so a fresh record differs from one that has seen building 0.
    ReactivePropertyInt LastSeenBuildingIndexToComplete{-1};

    std::string_view SaveKey() const override { return SaveDataKey::SaveDataMetaLocations; }
    // Pairs names with pointers into this object, so the list must not outlive the record.
    SaveFields Fields() override {
        return {{"MetaCurrency", &MetaCurrency},
                {"ActiveLocationIndex", &ActiveLocationIndex},
                {"ActiveFilledCost", &ActiveFilledCost},
                {"HasSpentCurrencyInMeta", &HasSpentCurrencyInMeta},
                {"LastSeenBuildingIndexToComplete", &LastSeenBuildingIndexToComplete}};
    }
};

/// The model of the meta-locations record.
class SaveModelMetaLocations final : public SaveModelVersioned<SaveDataMetaLocations> {
public:
    using SaveModelVersioned::SaveModelVersioned;
};
