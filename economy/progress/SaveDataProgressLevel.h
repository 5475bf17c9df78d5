#pragma once

#include "foundation/save/SaveDataKey.h"
#include "foundation/utilities/save/SaveDataVersioned.h"
#include "foundation/utilities/save/SaveModelVersioned.h"

/// The saved number of the level the player plays next.
class SaveDataProgressLevel final : public SaveDataVersioned {
public:
    ReactivePropertyInt LevelNumber{1};

    std::string_view SaveKey() const override { return SaveDataKey::SaveDataProgressLevel; }
    SaveFields Fields() override { return {{SaveDataKey::LevelNumber, &LevelNumber}}; }
};

/// The model of the level-progress record.
class SaveModelProgressLevel final : public SaveModelVersioned<SaveDataProgressLevel> {
public:
    using SaveModelVersioned::SaveModelVersioned;
};
