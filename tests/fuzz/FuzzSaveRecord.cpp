// Saved records from outside: every mutant is stored under one of the game's record keys and the
// game's records are loaded from the store, converters and repairs included.
#include "economy/app/EconomicsSaveRecords.h"
#include "foundation/save/SaveLoadService.h"
#include "platform/datetime/Calendar.h"
#include "platform/loop/ManualClock.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "tests/fuzz/FuzzDriver.h"

#include <array>
#include <string>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 10> kRecordKeys{
    "SaveDataCoins",      "SaveDataLives",         "SaveDataBoosters",         "SaveDataAds",
    "SaveDataOffers",     "SaveDataProgressLevel", "SaveDataProgressFeatures", "SaveDataMetaLocations",
    "SaveDataVibrations", "SaveDataWinStreak"};

} // namespace

int main(int argc, char** argv) {
    pr::ManualClock clock;
    const pr::Calendar calendar{clock, "Europe/Berlin"};
    std::size_t next = 0;
    return fuzz::RunFuzz(argc, argv, "fuzz_save_record", [&](std::string_view text, std::string_view) {
        pr::MemoryPreferenceStore store;
        store.SetString(kRecordKeys[next++ % kRecordKeys.size()], text);
        SaveLoadService saves;
        saves.Load(store, calendar, CreateEconomicsSaveRecords({"cut_rope", "shuffle", "freeze_time"}));
        saves.UnLoad();
    });
}
