#pragma once

#include "foundation/save/SaveDataKey.h"
#include "foundation/utilities/save/SaveDataVersioned.h"
#include "foundation/utilities/save/SaveModelVersioned.h"

/// The saved coin count.
class SaveDataCoins final : public SaveDataVersioned {
public:
    /// -1 until the configured initial count replaces it.
    ReactivePropertyInt Coins{-1};

    std::string_view SaveKey() const override { return SaveDataKey::SaveDataCoins; }
    SaveFields Fields() override { return {{SaveDataKey::Coins, &Coins}}; }
};

/// The model of the coins record.
class SaveModelCoins final : public SaveModelVersioned<SaveDataCoins> {
public:
    using SaveModelVersioned::SaveModelVersioned;
};
