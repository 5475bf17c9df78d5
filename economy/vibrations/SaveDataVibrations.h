/*
 * Describes the saved haptics switch as a record with a single boolean field, which
 * VibrationsService reads before playing and writes when the settings change.
 */
#pragma once

#include "foundation/save/SaveDataKey.h"
#include "foundation/utilities/save/SaveDataVersioned.h"
#include "foundation/utilities/save/SaveModelVersioned.h"

/// The player's haptics switch.
class SaveDataVibrations final : public SaveDataVersioned {
public:
    // A record without a stored value leaves haptics on.
    ReactivePropertyBool VibrationsIsOn{true};

    std::string_view SaveKey() const override { return SaveDataKey::SaveDataVibrations; }
    // The text is the field's key in the save, so changing it would cut off values already stored.
    SaveFields Fields() override { return {{"VibrationsIsOn", &VibrationsIsOn}}; }
};

/// The model of the haptics record.
class SaveModelVibrations final : public SaveModelVersioned<SaveDataVibrations> {
public:
    using SaveModelVersioned::SaveModelVersioned;
};
