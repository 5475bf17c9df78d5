/*
 * Checks the preference store kept in an SQLite file, above all what is on disk after a normal
 * close, a killed process, a damaged file, a lock held elsewhere or a location that cannot be
 * written. Most tests open a store in a temporary folder, let it go out of scope to close it, then
 * look at the result through a second store, a raw SQLite connection or the plain bytes. The
 * scopes are therefore part of the tests: the files may be inspected or altered as a closed
 * database only after the block has ended. Sync counts come from a separate SQLite file system
 * layer chosen through the store's options.
 */
#include "platform/prefs/SqlitePreferenceStore.h"

#include "platform/prefs/SqliteSyncCounter.h"

#include "platform/log/LogCapture.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>

namespace pr {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that comparisons are byte for byte. A file that cannot be opened gives an
// empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content; the stream is flushed and closed on return, so the next reader sees
// all the bytes.
void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

/// A second, raw connection to look into a database file or hold its lock.
class RawDatabase {
public:
    // sqlite3_open creates a database when the file is absent, which CreateAnotherLayout relies
    // on.
    explicit RawDatabase(const fs::path& file) { sqlite3_open(file.c_str(), &_db); }
    ~RawDatabase() { sqlite3_close(_db); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    int Exec(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr); }

    /// The text of the first column of the first row, or "<none>".
    std::string Scalar(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        std::string answer = "<none>";
        if (sqlite3_prepare_v2(_db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        // The column text belongs to the statement and dies with it, so it is copied into the
        // answer before this call. Finalizing a null statement, as after a failed prepare, does
        // nothing.
        sqlite3_finalize(statement);
        return answer;
    }

private:
    sqlite3* _db = nullptr;
};

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    // Lists the files a store has moved out of the way, recognised by the marker in their names.
    // Directory order is unspecified, so the list is sorted; a name then comes before the same
    // name with "-wal" added, and callers index the result on that basis.
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(_folder.Path())) {
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
                found.push_back(entry.path());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    // Must stay ahead of _file, whose initialiser uses the folder's path.
    test::TempDir _folder;
    fs::path _file = SqlitePreferenceStore::FileIn(_folder.Path());
};

TEST_F(SqlitePreferenceStoreTest, ValuesSurviveReopening) {
    {
        SqlitePreferenceStore store(_file);
        ASSERT_TRUE(store.IsPersistent());
        store.SetInt("coins", 250);
        store.SetFloat("volume", 0.75f);
        store.SetString("SaveDataCoins",
                        R"({"Coins":{"Value":-1},"Version":"1.0","SaveKey":"SaveDataCoins"})");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
    }
    // Opened after the first store has closed, so the values can only come from disk.
    SqlitePreferenceStore reopened(_file);
    EXPECT_EQ(reopened.GetInt("coins"), 250);
    EXPECT_EQ(reopened.GetFloat("volume"), 0.75f);
    EXPECT_EQ(reopened.GetString("SaveDataCoins"),
              R"({"Coins":{"Value":-1},"Version":"1.0","SaveKey":"SaveDataCoins"})");
    EXPECT_FALSE(reopened.HasKey("gone"));
}

// The store lives in a forked child, so that the process holding it can really die while the test
// goes on. The parent opens the file only after waitpid has confirmed the death.
TEST_F(SqlitePreferenceStoreTest, ASetSurvivesTheProcessBeingKilled) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        SqlitePreferenceStore store(_file);
        const bool stored = store.SetInt("lives", 4) && store.SetString("record", "whole");
        // No flush and no destructor: the process dies right after the sets return.
        if (stored) raise(SIGKILL);
        // Reached only when a set failed. _exit skips destructors and exit handlers, so the child
        // does not delete the temporary folder it shares with the parent. A normal exit also makes
        // the WIFSIGNALED check below fail with its message.
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child could not store its values";

    SqlitePreferenceStore reopened(_file);
    EXPECT_EQ(reopened.GetInt("lives"), 4);
    EXPECT_EQ(reopened.GetString("record"), "whole");
}

// When the last connection closes, SQLite copies the write-ahead log into the main file, so
// backing up that one file is enough after a clean exit.
TEST_F(SqlitePreferenceStoreTest, ACleanShutdownLeavesEverythingInTheDatabaseFileItself) {
    {
        SqlitePreferenceStore store(_file);
        store.SetString("SaveDataLives", "{}");
        store.SetInt("coins", 9);
    }
    // += appends to the file name without a separator, and works on a temporary copy, so _file
    // itself is unchanged.
    const fs::path log = fs::path(_file) += "-wal";
    EXPECT_TRUE(!fs::exists(log) || fs::file_size(log) == 0);
    // The main file alone, without its write-ahead log, must hold every value set.
    const fs::path copy = _folder.Path() / "copy.sqlite3";
    fs::copy_file(_file, copy);
    RawDatabase raw(copy);
    EXPECT_EQ(raw.Scalar("SELECT value FROM preferences WHERE key = 'coins'"), "9");
    EXPECT_EQ(raw.Scalar("SELECT value FROM preferences WHERE key = 'SaveDataLives'"), "{}");
}

/// The store on disk through the file system that counts syncs.
SqlitePreferenceStore CountingStore(const fs::path& file) {
    SqlitePreferenceStore::Options options;
    options.vfs = SqliteSyncCounter::VfsName();
    return SqlitePreferenceStore(file, options);
}

// A change to apply to an open store, returning whether it was saved. Lambdas without captures
// convert to the plain function pointer.
struct DurableChange {
    const char* name;
    bool (*apply)(SqlitePreferenceStore& store);
};

class DurableChanges : public SqlitePreferenceStoreTest,
                       public ::testing::WithParamInterface<DurableChange> {};

// Each set or delete has to be durable by the time it returns, at the price of exactly one sync.
// Flush then has nothing left to do and must not cost another.
TEST_P(DurableChanges, EachChangeIsCommittedWithOneSyncAndAFlushAddsNone) {
    SqlitePreferenceStore store = CountingStore(_file);
    ASSERT_TRUE(store.IsPersistent());
    // The first commit makes the log file; from then on a change appends to it.
    ASSERT_TRUE(store.SetString("record", std::string(3000, 'r')));
    // The counter is shared by the whole process, so only differences between readings mean
    // anything.
    const int64_t before = SqliteSyncCounter::Syncs();
    ASSERT_TRUE(GetParam().apply(store));
    EXPECT_EQ(SqliteSyncCounter::Syncs() - before, 1);
    const int64_t afterChange = SqliteSyncCounter::Syncs();
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(SqliteSyncCounter::Syncs(), afterChange);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DurableChanges,
    ::testing::Values(
        DurableChange{"SetInt", [](SqlitePreferenceStore& s) { return s.SetInt("coins", 7); }},
        DurableChange{"SetFloat", [](SqlitePreferenceStore& s) { return s.SetFloat("volume", 0.5f); }},
        DurableChange{"ReplaceRecord",
                      [](SqlitePreferenceStore& s) { return s.SetString("record", std::string(3000, 's')); }},
        DurableChange{"DeleteKey", [](SqlitePreferenceStore& s) { return s.DeleteKey("record"); }},
        DurableChange{"DeleteAll", [](SqlitePreferenceStore& s) { return s.DeleteAll(); }}),
    [](const ::testing::TestParamInfo<DurableChange>& info) { return std::string(info.param.name); });

// With a bound of 8 pages of 4 KiB the log should hover around 32 KiB; the limit of 100 KiB leaves
// room for the write that passes the bound while staying far below 800 KiB.
TEST_F(SqlitePreferenceStoreTest, TheLogIsCopiedIntoTheFileOnceItPassesItsBound) {
    const fs::path log = fs::path(_file) += "-wal";
    SqlitePreferenceStore::Options options;
    options.checkpointPages = 8;
    SqlitePreferenceStore store(_file, options);
    // A hundred writes of two pages each would make a log of 800 KiB without checkpoints; the log
    // is reused from its start after each one, so it stays near the bound.
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(store.SetString("SaveDataLives", std::string(5000, static_cast<char>('a' + i % 26))));
    // Measured while the store is still open, because closing it empties or removes the log.
    EXPECT_LT(fs::file_size(log), 100u * 1024);
    // The last write has i = 99, and 99 % 26 = 21 gives the letter 'v'.
    EXPECT_EQ(store.GetString("SaveDataLives"), std::string(5000, static_cast<char>('a' + 99 % 26)));
}

// A way of spoiling the file before the store under test opens it.
struct Damage {
    const char* name;
    void (*apply)(const fs::path& file);
};

// The bytes do not begin with the SQLite header, so this is no database at all.
void WriteGarbage(const fs::path& file) { WriteFile(file, std::string(4096, 'Z') + "not a database"); }

// Builds a real store first: 300 values of 200 bytes are about 60 KB, well beyond the first page.
// Damage then starts at offset 4096 and hits every seventh byte, so the header still looks valid
// and the fault lies in the content.
void ScrambleTheTablePages(const fs::path& file) {
    {
        SqlitePreferenceStore store(file);
        for (int i = 0; i < 300; ++i)
            store.SetString("key" + std::to_string(i), std::string(200, 'v'));
        store.Flush();
    }
    // Without the log and its index, SQLite cannot restore good pages over the ruined ones.
    // Removing a file that does not exist is no error here.
    fs::remove(fs::path(file) += "-wal");
    fs::remove(fs::path(file) += "-shm");
    std::string bytes = ReadFile(file);
    // Keep the header page, ruin the pages of the table.
    for (size_t i = 4096; i < bytes.size(); i += 7)
        bytes[i] = static_cast<char>(0xA5 ^ i);
    WriteFile(file, bytes);
}

// An intact database whose table has the expected name but other columns, so the mismatch is in
// the layout and not in the bytes.
void CreateAnotherLayout(const fs::path& file) {
    RawDatabase raw(file);
    raw.Exec("CREATE TABLE preferences (name TEXT, payload BLOB)");
}

class DamagedPreferenceFile : public SqlitePreferenceStoreTest,
                              public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedPreferenceFile, IsKeptAsideAndAFreshStoreCarriesOn) {
    GetParam().apply(_file);
    // The log has to move aside together with its database; left in place, it would sit next to
    // the fresh file under the name SQLite looks for.
    WriteFile(fs::path(_file) += "-wal", "stale log of the damaged file");
    const std::string damagedBytes = ReadFile(_file);

    LogCapture log;
    {
        SqlitePreferenceStore store(_file);
        EXPECT_TRUE(log.Contains("is damaged", LogLevel::Error));
        EXPECT_TRUE(store.IsPersistent());
        // The scrambled file once held key0, so the default shows that the store started empty.
        EXPECT_EQ(store.GetInt("key0", -1), -1);
        EXPECT_TRUE(store.SetInt("coins", 30));
    }
    const std::vector<fs::path> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 2u);
    // The damaged bytes are kept unchanged, and the log gets the same new name plus its suffix, so
    // the two still belong together.
    EXPECT_EQ(ReadFile(aside[0]), damagedBytes);
    EXPECT_EQ(aside[1], fs::path(aside[0]) += "-wal");

    SqlitePreferenceStore reopened(_file);
    EXPECT_EQ(reopened.GetInt("coins"), 30);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedPreferenceFile,
                         ::testing::Values(Damage{"Garbage", WriteGarbage},
                                           Damage{"ScrambledPages", ScrambleTheTablePages},
                                           Damage{"AnotherLayout", CreateAnotherLayout}),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SqlitePreferenceStoreTest, ALockedDatabaseFailsTheWriteAfterABoundedWait) {
    // The 30 ms wait for a lock keeps the test short, since the lock below is held until the write
    // has failed.
    SqlitePreferenceStore store(_file, SqlitePreferenceStore::Options{std::chrono::milliseconds(30), {}});
    RawDatabase other(_file);
    // BEGIN IMMEDIATE takes the write lock at once, without having to change anything.
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);

    LogCapture log;
    EXPECT_FALSE(store.SetInt("coins", 1));
    EXPECT_TRUE(log.Contains("cannot write 'coins': database is locked", LogLevel::Error));

    other.Exec("COMMIT");
    // The same store works again once the lock is gone; it need not be reopened.
    EXPECT_TRUE(store.SetInt("coins", 2));
    EXPECT_EQ(store.GetInt("coins"), 2);
}

// The parent of the requested path is a regular file, so neither the folder nor the database can
// be created there.
TEST_F(SqlitePreferenceStoreTest, AnUnusableLocationKeepsValuesInMemoryAndSaysSo) {
    const fs::path blocker = _folder.Path() / "a-file";
    WriteFile(blocker, "in the way");
    LogCapture log;
    SqlitePreferenceStore store(blocker / "preferences.sqlite3");

    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log.Contains("values live in memory for this run", LogLevel::Error));
    EXPECT_TRUE(AsideFiles().empty());
    // Not durable, so not reported as saved; the run still sees its values.
    EXPECT_FALSE(store.SetInt("coins", 5));
    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(ReadFile(blocker), "in the way");
}

// A store that cannot be written still reads what was saved. A folder in place of the write-ahead
// log makes the file unwritable even for root, as a read-only or full folder does for a player.
TEST_F(SqlitePreferenceStoreTest, AnUnwritableFileIsReadIntoMemoryAndSaysNothingIsSaved) {
    {
        SqlitePreferenceStore store(_file);
        store.SetInt("coins", 250);
        store.SetFloat("volume", 0.75f);
        store.SetFloat("unset", std::numeric_limits<float>::quiet_NaN());
        store.SetString("SaveDataCoins", R"({"Coins":{"Value":7}})");
        // A second value for the same key, so that reading 300 later proves the latest one was
        // saved.
        store.SetInt("coins", 300);
    }
    // The name has to be free before a folder can take it.
    fs::remove(fs::path(_file.string() + "-wal"));
    fs::remove(fs::path(_file.string() + "-shm"));
    fs::create_directory(fs::path(_file.string() + "-wal"));
    const std::string before = ReadFile(_file);

    LogCapture log;
    SqlitePreferenceStore store(_file);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log.Contains(
        "the saved values are read; values live in memory for this run and are not saved", LogLevel::Error));
    EXPECT_EQ(store.GetInt("coins"), 300);
    EXPECT_EQ(store.GetFloat("volume"), 0.75f);
    // The default is 1.0f, so a NaN here was really read from the file and is not a missing key.
    EXPECT_TRUE(std::isnan(store.GetFloat("unset", 1.0f)));
    EXPECT_EQ(store.GetString("SaveDataCoins"), R"({"Coins":{"Value":7}})");
    EXPECT_FALSE(store.SetInt("coins", 1)) << "nothing is reported as saved";
    EXPECT_EQ(store.GetInt("coins"), 1);
    EXPECT_TRUE(AsideFiles().empty()) << "an unwritable file is not damaged";
    // Byte for byte the same: neither opening nor the refused set touched the saved file.
    EXPECT_EQ(ReadFile(_file), before);
}

} // namespace
} // namespace pr
