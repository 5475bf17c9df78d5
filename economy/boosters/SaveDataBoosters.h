#pragma once

#include "foundation/save/SaveDataKey.h"
#include "foundation/utilities/save/SaveDataVersioned.h"
#include "foundation/utilities/save/SaveModelVersioned.h"

/// The saved booster stock and the last booster introduction.
class SaveDataBoosters final : public SaveDataVersioned {
public:
    /// Booster id to count; plain integers, so the owner announces their changes to the model.
    SaveIntMap Boosters;
    /// The level on which the last booster introduction was confirmed.
    ReactivePropertyInt LastSeenBoosterUnlockOnLevelNumber{-1};

    std::string_view SaveKey() const override { return SaveDataKey::SaveDataBoosters; }
    SaveFields Fields() override {
        return {{"Boosters", &Boosters},
                {SaveDataKey::LastSeenBoosterUnlockOnLevelNumber, &LastSeenBoosterUnlockOnLevelNumber}};
    }
};

/// The model of the boosters record; a change of `Boosters` is written when its owner calls
/// `OnValueChangedInvoke`.
class SaveModelBoosters final : public SaveModelVersioned<SaveDataBoosters> {
public:
    using SaveModelVersioned::SaveModelVersioned;
};
