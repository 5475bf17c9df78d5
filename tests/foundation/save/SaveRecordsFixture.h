#pragma once

#include "economy/app/EconomicsSaveRecords.h"
#include "foundation/save/SaveLoadService.h"
#include "platform/datetime/Calendar.h"
#include "platform/log/LogCapture.h"
#include "platform/loop/IClock.h"
#include "platform/prefs/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace save_test {

/// A calendar clock that stands still: the records' loading never asks for the time.
class StillClock final : public pr::IClock {
public:
    double RealtimeSinceStart() const override { return 0.0; }
    std::chrono::system_clock::time_point UtcNow() const override {
        return std::chrono::system_clock::time_point(std::chrono::seconds(1'709'283'600));
    }
};

/// The ten record keys in the order the save service creates them.
inline constexpr std::array<std::string_view, 10> RecordKeys{
    "SaveDataCoins",      "SaveDataLives",         "SaveDataBoosters",         "SaveDataAds",
    "SaveDataOffers",     "SaveDataProgressLevel", "SaveDataProgressFeatures", "SaveDataMetaLocations",
    "SaveDataVibrations", "SaveDataWinStreak"};

inline const std::vector<std::string> BoosterIds{"cut_rope", "shuffle", "freeze_time"};

/// The game's ten records over an in-memory store, with the device in Berlin.
class SaveRecordsFixture : public testing::Test {
protected:
    void Load() { saves.Load(store, calendar, CreateEconomicsSaveRecords(BoosterIds)); }

    template <class Model> Model& ModelOf() {
        Model* model = saves.GetSaveModel<Model>();
        if (!model) throw std::logic_error("the model is not loaded");
        return *model;
    }
    std::string Stored(std::string_view key) const { return store.GetString(key); }

    pr::LogCapture log;
    pr::MemoryPreferenceStore store;
    StillClock clock;
    pr::Calendar calendar{clock, "Europe/Berlin"};
    SaveLoadService saves;
};

} // namespace save_test
