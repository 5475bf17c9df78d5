// The cost of one save-record write: a value changes, the whole record is serialised, stored and
// the store flushed. On the SQLite store in a temporary folder and on the in-memory store.

#include "economy/app/EconomicsSaveRecords.h"
#include "economy/coins/SaveDataCoins.h"
#include "economy/lives/SaveDataLives.h"
#include "foundation/save/SaveLoadService.h"
#include "platform/datetime/Calendar.h"
#include "platform/log/Log.h"
#include "platform/loop/ManualClock.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

/// A temporary data folder that is removed afterwards.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pinropes-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        _path = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// The ten records loaded over `store`.
struct LoadedRecords {
    explicit LoadedRecords(pr::IPreferenceStore& store) : calendar(clock, "Europe/Berlin") {
        saves.Load(store, calendar, CreateEconomicsSaveRecords({"cut_rope", "shuffle", "freeze_time"}));
    }
    pr::ManualClock clock;
    pr::Calendar calendar;
    SaveLoadService saves;
};

// Each iteration changes the coins, a one-value record.
void WriteCoins(benchmark::State& state, pr::IPreferenceStore& store) {
    LoadedRecords records(store);
    auto& coins = records.saves.GetSaveModel<SaveModelCoins>()->Data().Coins;
    int value = 0;
    for (auto _ : state)
        coins.SetValue(++value);
    state.SetItemsProcessed(state.iterations());
}

// Each iteration changes a date-time of the lives record, the largest of subsystem 3's records.
void WriteLivesTime(benchmark::State& state, pr::IPreferenceStore& store) {
    LoadedRecords records(store);
    auto& lives = records.saves.GetSaveModel<SaveModelLives>()->Data();
    const pr::DateTime start = records.calendar.ToLocal(pr::UtcTime(std::chrono::seconds(1'709'283'600)));
    int step = 0;
    for (auto _ : state)
        lives.NextLiveRefillCompleteTime.SetValue(start + std::chrono::milliseconds(++step * 125));
    state.SetItemsProcessed(state.iterations());
}

void BM_SaveRecordWrite_Sqlite_Coins(benchmark::State& state) {
    BenchFolder folder;
    pr::SqlitePreferenceStore store(pr::SqlitePreferenceStore::FileIn(folder.Path()));
    WriteCoins(state, store);
}

void BM_SaveRecordWrite_Sqlite_LivesTime(benchmark::State& state) {
    BenchFolder folder;
    pr::SqlitePreferenceStore store(pr::SqlitePreferenceStore::FileIn(folder.Path()));
    WriteLivesTime(state, store);
}

void BM_SaveRecordWrite_Memory_Coins(benchmark::State& state) {
    pr::MemoryPreferenceStore store;
    WriteCoins(state, store);
}

void BM_SaveRecordWrite_Memory_LivesTime(benchmark::State& state) {
    pr::MemoryPreferenceStore store;
    WriteLivesTime(state, store);
}

} // namespace

BENCHMARK(BM_SaveRecordWrite_Sqlite_Coins)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveRecordWrite_Sqlite_LivesTime)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveRecordWrite_Memory_Coins)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveRecordWrite_Memory_LivesTime)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
