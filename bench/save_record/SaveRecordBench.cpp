// The cost of one save-record write: a value changes, the whole record is serialised, stored and
// the store flushed. On the SQLite store in a temporary folder and on the in-memory store, beside
// the floor for a durable write: one plain SQLite commit of the same record text in WAL mode with
// synchronous=FULL. The SQLite cases count the syncs asked of the disk per write ("syncs").

#include "economy/app/EconomicsSaveRecords.h"
#include "economy/coins/SaveDataCoins.h"
#include "economy/lives/SaveDataLives.h"
#include "foundation/save/SaveLoadService.h"
#include "platform/datetime/Calendar.h"
#include "platform/log/Log.h"
#include "platform/loop/ManualClock.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/prefs/SqliteSyncCounter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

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

/// The store on disk, through the file system that counts syncs.
pr::SqlitePreferenceStore CountingStore(const BenchFolder& folder) {
    pr::SqlitePreferenceStore::Options options;
    options.vfs = pr::SqliteSyncCounter::VfsName();
    return pr::SqlitePreferenceStore(pr::SqlitePreferenceStore::FileIn(folder.Path()), options);
}

/// Runs `write` and reports the syncs it asked for per iteration.
template <class Write> void CountingSyncs(benchmark::State& state, Write write) {
    const int64_t before = pr::SqliteSyncCounter::Syncs();
    write();
    state.counters["syncs"] = benchmark::Counter(static_cast<double>(pr::SqliteSyncCounter::Syncs() - before),
                                                 benchmark::Counter::kAvgIterations);
}

void BM_SaveRecordWrite_Sqlite_Coins(benchmark::State& state) {
    BenchFolder folder;
    pr::SqlitePreferenceStore store = CountingStore(folder);
    CountingSyncs(state, [&] { WriteCoins(state, store); });
}

void BM_SaveRecordWrite_Sqlite_LivesTime(benchmark::State& state) {
    BenchFolder folder;
    pr::SqlitePreferenceStore store = CountingStore(folder);
    CountingSyncs(state, [&] { WriteLivesTime(state, store); });
}

/// The floor: one plain commit of a record-sized text under one key, WAL with synchronous=FULL,
/// through the same counting file system.
void BM_PlainSqliteWalFullCommit(benchmark::State& state) {
    BenchFolder folder;
    sqlite3* db = nullptr;
    const std::string file = (folder.Path() / "plain.sqlite3").string();
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                    pr::SqliteSyncCounter::VfsName());
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; "
                 "CREATE TABLE t (key TEXT PRIMARY KEY NOT NULL, value)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO t (key, value) VALUES ('SaveDataCoins', ?1) "
                       "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                       -1, &upsert, nullptr);
    int value = 0;
    CountingSyncs(state, [&] {
        for (auto _ : state) {
            const std::string record = R"({"Coins":{"Value":)" + std::to_string(++value) +
                                       R"(},"Version":"1.0","SaveKey":"SaveDataCoins"})";
            sqlite3_bind_text(upsert, 1, record.c_str(), static_cast<int>(record.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError("the plain commit failed");
            sqlite3_reset(upsert);
        }
    });
    sqlite3_finalize(upsert);
    sqlite3_close(db);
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

BENCHMARK(BM_PlainSqliteWalFullCommit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveRecordWrite_Sqlite_Coins)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveRecordWrite_Sqlite_LivesTime)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveRecordWrite_Memory_Coins)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveRecordWrite_Memory_LivesTime)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
