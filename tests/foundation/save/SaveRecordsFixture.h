/*
 * Gives save tests a save service wired to an in-memory store, a manual clock and a log capture. A
 * test may seed the store first, then calls Load, and from then on reaches models through ModelOf
 * and the stored text through Stored.
 */
#pragma once

#include "economy/app/EconomicsSaveRecords.h"
#include "foundation/save/SaveLoadService.h"
#include "platform/datetime/Calendar.h"
#include "platform/log/LogCapture.h"
#include "platform/loop/ManualClock.h"
#include "platform/prefs/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace save_test {

/// The ten record keys in the order the save service creates them.
inline constexpr std::array<std::string_view, 10> RecordKeys{
    "SaveDataCoins",      "SaveDataLives",         "SaveDataBoosters",         "SaveDataAds",
    "SaveDataOffers",     "SaveDataProgressLevel", "SaveDataProgressFeatures", "SaveDataMetaLocations",
    "SaveDataVibrations", "SaveDataWinStreak"};

inline const std::vector<std::string> BoosterIds{"cut_rope", "shuffle", "freeze_time"};

/// The game's ten records over an in-memory store, with the device in Berlin.
class SaveRecordsFixture : public testing::Test {
protected:
    // Separate from construction so that a test can put text into the store before the records are
    // read.
    void Load() { saves.Load(store, calendar, CreateEconomicsSaveRecords(BoosterIds)); }

    // Throws when the model is absent, for instance before Load or after UnLoad, so a test fails
    // with a message instead of using a null pointer.
    template <class Model> Model& ModelOf() {
        Model* model = saves.GetSaveModel<Model>();
        if (!model) throw std::logic_error("the model is not loaded");
        return *model;
    }
    std::string Stored(std::string_view key) const { return store.GetString(key); }

    // Members are destroyed in reverse order: the service goes first, while the store and calendar
    // it was given still exist, and the clock outlives the calendar built on it.
    pr::LogCapture log;
    pr::MemoryPreferenceStore store;
    pr::ManualClock clock;
    pr::Calendar calendar{clock, "Europe/Berlin"};
    SaveLoadService saves;
};

} // namespace save_test
