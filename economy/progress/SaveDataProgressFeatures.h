#pragma once

#include "foundation/save/SaveDataKey.h"
#include "foundation/utilities/save/SaveDataVersioned.h"
#include "foundation/utilities/save/SaveModelVersioned.h"

/// The saved feature-unlock progress.
class SaveDataProgressFeatures final : public SaveDataVersioned {
public:
    /// One less than the level at which the last feature popup was shown.
    ReactivePropertyInt LastSeenFeatureUnlockOnLevelNumber{0};

    std::string_view SaveKey() const override { return SaveDataKey::SaveDataProgressFeatures; }
    SaveFields Fields() override {
        return {{SaveDataKey::LastSeenFeatureUnlockOnLevelNumber, &LastSeenFeatureUnlockOnLevelNumber}};
    }
};

/// The model of the feature-progress record.
class SaveModelProgressFeatures final : public SaveModelVersioned<SaveDataProgressFeatures> {
public:
    using SaveModelVersioned::SaveModelVersioned;
};
