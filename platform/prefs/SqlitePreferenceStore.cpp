/*
 * Stores preferences as typed rows in one SQLite table, using four statements prepared once when
 * the database opens. The constructor tries the file, sets a damaged one aside and tries once
 * more, and otherwise falls back to a database in memory filled with whatever can still be read.
 * Sets go through `Write`, gets through `Read` and `Lookup`, and `Run` turns the result of a write
 * or delete into the answer for the caller. That answer depends on `_persistent` as well as on
 * SQLite, because true means the change is on the disk. The connection can be null if even the
 * memory database fails, so the methods check it first.
 */
#include "platform/prefs/SqlitePreferenceStore.h"

#include "platform/log/Log.h"
#include "platform/prefs/SqliteReadOnlyFile.h"
#include "platform/prefs/SqliteStatement.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <ctime>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>
#include <variant>

namespace pr {

namespace {

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};

// The value column has no declared type, so SQLite keeps each value as it was bound and converts
// nothing. The separate type column tells the getters which kind was set.
constexpr std::string_view CreateTableSql =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
// A conflict on the key replaces type and value together, so a key can change type without leaving
// a second row.
constexpr std::string_view UpsertSql =
    "INSERT INTO preferences (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr std::string_view SelectSql = "SELECT type, value FROM preferences WHERE key = ?1";
constexpr std::string_view DeleteSql = "DELETE FROM preferences WHERE key = ?1";
constexpr std::string_view DeleteAllSql = "DELETE FROM preferences";

bool IsDamage(int result) {
    // Extended result codes keep the primary code in the low byte: 779, a corrupt index, gives 11,
    // which is SQLITE_CORRUPT.
    const int primary = result & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    // Appending with += extends the file name itself, where / would add a new path component.
    // SQLite finds its side files by exactly such suffixes.
    result += std::string(suffix);
    return result;
}

std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    const std::filesystem::path base = WithSuffix(file, ".corrupt-" + UtcStamp());
    std::filesystem::path candidate = base;
    std::error_code ignored;
    // A second damaged file within the same second gets "-2", then "-3" and so on, so an earlier
    // copy is not overwritten. If the check itself fails it reads as not existing and the loop
    // ends.
    for (int n = 2; std::filesystem::exists(candidate, ignored); ++n) {
        candidate = WithSuffix(base, fmt::format("-{}", n));
    }
    return candidate;
}

/// Moves a damaged database (with its log files) out of the way; the empty path when it cannot.
std::filesystem::path SetAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = FreeAsideName(file);
    std::error_code error;
    // The database moves first, so a failure here leaves it together with its log, both untouched.
    std::filesystem::rename(file, aside, error);
    if (error) {
        Log::Error(fmt::format("Preferences: cannot move '{}' aside: {}", file.string(), error.message()));
        return {};
    }
    // The log belongs to the damaged file and must not be replayed into the fresh one; the shared
    // memory index is rebuilt from the log and is only removed.
    const std::filesystem::path log = WithSuffix(file, "-wal");
    if (std::filesystem::exists(log, error)) {
        // The log takes the new name of its database, so SQLite can still pair the two when the
        // copy is opened. If it cannot be moved it is deleted, since under the old name it would
        // be taken for the fresh database's log.
        std::filesystem::rename(log, WithSuffix(aside, "-wal"), error);
        if (error) std::filesystem::remove(log, error);
    }
    std::filesystem::remove(WithSuffix(file, "-shm"), error);
    return aside;
}

} // namespace

struct SqlitePreferenceStore::Connection {
    // The database goes last, after the statements prepared on it.
    std::unique_ptr<sqlite3, CloseDatabase> db;
    SqliteStatement upsert;
    SqliteStatement select;
    SqliteStatement remove;
    SqliteStatement removeAll;
};

/// Opens one database and prepares the store's statements; tells a damaged file from other failures.
class SqlitePreferenceStore::Opener {
public:
    // Set only when every step succeeded; otherwise it stays null and `error` names the step that
    // failed.
    std::unique_ptr<Connection> connection;
    // Permits the caller to move the file away. A locked file or a full disk must leave it false,
    // or good data would be set aside.
    bool damaged = false;
    std::string error;

    /// An empty `file` opens a database in memory.
    Opener(const std::filesystem::path& file, const Options& options) {
        // Held locally until the end, so an early return closes the database before the
        // constructor of the store tries to rename its file.
        auto opened = std::make_unique<Connection>();
        if (!OpenFile(*opened, file, options)) return;
        // Until the file proves sound, closing must leave it and its log as they are on the disk.
        LeaveFilesOnClose(*opened, true);
        if (!Configure(*opened, !file.empty(), options) || !Prepare(*opened)) return;
        // From here a normal close may again fold the log into the database.
        LeaveFilesOnClose(*opened, false);
        connection = std::move(opened);
    }

private:
    bool Fail(sqlite3* db, int result, std::string_view step) {
        damaged = IsDamage(result);
        // The handle's message is more specific but belongs to its latest call, so it has to be
        // read before anything else runs on the handle. It returns false so that callers can fail
        // in one statement.
        error = fmt::format("{}: {}", step, db ? sqlite3_errmsg(db) : sqlite3_errstr(result));
        return false;
    }

    bool OpenFile(Connection& opened, const std::filesystem::path& file, const Options& options) {
        sqlite3* raw = nullptr;
        const std::string name = file.empty() ? std::string(":memory:") : file.string();
        // A null name selects SQLite's default file layer.
        const char* vfs = options.vfs.empty() ? nullptr : options.vfs.c_str();
        const int result =
            sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
        // SQLite usually hands back a handle even when opening fails, and that handle must be
        // closed too, so ownership is taken before the result is checked.
        opened.db.reset(raw);
        if (result != SQLITE_OK) return Fail(raw, result, "open");
        sqlite3_extended_result_codes(raw, 1);
        // Set before any SQL runs, so that the switch to WAL and the table creation also wait for
        // another connection's lock instead of failing at once.
        sqlite3_busy_timeout(raw, static_cast<int>(options.busyTimeout.count()));
        return true;
    }

    // The last connection to close normally copies the log into the database and deletes it. The
    // first setting stops the copying and the second the deleting, so both are needed to leave a
    // doubtful file as it was found.
    static void LeaveFilesOnClose(Connection& opened, bool leave) {
        int flag = leave ? 1 : 0;
        sqlite3_db_config(opened.db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, flag, nullptr);
        sqlite3_file_control(opened.db.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &flag);
    }

    bool Exec(Connection& opened, std::string_view sql, std::string_view step) {
        SqliteStatement statement(opened.db.get(), sql);
        if (!statement.IsValid()) return Fail(opened.db.get(), statement.PrepareResult(), step);
        int result = statement.Step();
        while (result == SQLITE_ROW)
            result = statement.Step();
        return result == SQLITE_DONE || Fail(opened.db.get(), result, step);
    }

    bool Configure(Connection& opened, bool onDisk, const Options& options) {
        // A database in memory has no log to sync and no earlier content to check, so it only
        // needs the table.
        if (onDisk) {
            // WAL with FULL sync: each commit syncs the log once, so it survives a power loss; the
            // database file itself is only written (and synced) by checkpoints.
            if (!Exec(opened, "PRAGMA journal_mode=WAL", "journal mode")) return false;
            if (!Exec(opened, "PRAGMA synchronous=FULL", "sync mode")) return false;
            sqlite3_wal_autocheckpoint(opened.db.get(), options.checkpointPages);
            // Runs before the table is created, so a damaged file is turned down before its schema
            // is touched.
            if (!CheckIntegrity(opened)) return false;
        }
        return Exec(opened, CreateTableSql, "create table");
    }

    bool CheckIntegrity(Connection& opened) {
        SqliteStatement check(opened.db.get(), "PRAGMA quick_check");
        if (!check.IsValid()) return Fail(opened.db.get(), check.PrepareResult(), "integrity check");
        const int result = check.Step();
        if (result != SQLITE_ROW) return Fail(opened.db.get(), result, "integrity check");
        // A sound file gives the single row "ok". Otherwise the rows describe problems, and the
        // first one is kept for the log message.
        const std::string answer = check.ColumnText(0);
        if (answer == "ok") return true;
        // Problems reported as rows come with a successful result code, so `IsDamage` could not
        // recognise them and the flag is set directly.
        damaged = true;
        error = "integrity check: " + answer;
        return false;
    }

    bool Prepare(Connection& opened) {
        sqlite3* db = opened.db.get();
        const std::pair<SqliteStatement*, std::string_view> statements[] = {
            {&opened.upsert, UpsertSql},
            {&opened.select, SelectSql},
            {&opened.remove, DeleteSql},
            {&opened.removeAll, DeleteAllSql}};
        // CREATE TABLE IF NOT EXISTS accepts any existing table of that name, so wrong columns
        // only show up when these statements are compiled. Doing it now finds them at opening and
        // not at the first get or set.
        for (const auto& [statement, sql] : statements) {
            *statement = SqliteStatement(db, sql);
            if (statement->IsValid()) continue;
            Fail(db, statement->PrepareResult(), "prepare");
            // A table of another layout is not ours to repair.
            damaged = damaged || (statement->PrepareResult() & 0xff) == SQLITE_ERROR;
            return false;
        }
        return true;
    }
};

std::filesystem::path SqlitePreferenceStore::FileIn(const std::filesystem::path& dataFolder) {
    return dataFolder / "preferences.sqlite3";
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file)
    : SqlitePreferenceStore(std::move(file), Options{}) {}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file, Options options)
    : _file(std::move(file)) {
    // A folder that cannot be made is not reported here, because opening the file then fails and
    // carries the error.
    std::error_code ignored;
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), ignored);
    Opener attempt(_file, options);
    // Other failures skip this step, so a file that is merely locked or read-only stays where it
    // is.
    if (!attempt.connection && attempt.damaged) {
        const std::filesystem::path aside = SetAside(_file);
        if (!aside.empty()) {
            Log::Error(
                fmt::format("Preferences: '{}' is damaged ({}); it is kept as '{}' and a fresh store starts",
                            _file.string(), attempt.error, aside.string()));
            // Tried once more only; if the fresh file fails too, the memory path below takes over
            // with the new error.
            attempt = Opener(_file, options);
        }
    }
    if (attempt.connection) {
        _connection = std::move(attempt.connection);
        // `Run` and `Flush` answer with this flag, so successful sets on an open file return true.
        _persistent = true;
        return;
    }
    // An empty path opens a database in memory. It has to exist before the next step, which writes
    // the saved rows into it.
    _connection = Opener({}, options).connection;
    const std::string readError = CopyFileIntoMemory();
    Log::Error(
        fmt::format("Preferences: cannot write '{}' ({}); {}; values live in memory for this run and "
                    "are not saved",
                    _file.string(), attempt.error,
                    readError.empty() ? "the saved values are read" : "nothing saved is read: " + readError));
}

// Returns an empty text on success and otherwise the reason, which the constructor puts in its log
// message.
std::string SqlitePreferenceStore::CopyFileIntoMemory() {
    if (!_connection) return "no store in memory";
    return SqliteReadOnlyFile::ReadRows(_file, [this](const SqliteReadOnlyFile::Row& row) {
        // The result of `Write` is dropped because it reports durability, which says nothing about
        // a copy into memory. The stored type number is carried over unchanged.
        Write(row.key, static_cast<ValueType>(row.type), [&row](SqliteStatement& statement) {
            std::visit(
                [&statement](const auto& value) {
                    using Value = std::decay_t<decltype(value)>;
                    // The compile-time tests are needed because the lambda is built for each
                    // alternative of the variant, and only the matching bind should be compiled
                    // for it. Index 3 is the value parameter of the upsert.
                    if constexpr (std::is_same_v<Value, std::int64_t>) statement.BindInt(3, value);
                    if constexpr (std::is_same_v<Value, double>) statement.BindDouble(3, value);
                    if constexpr (std::is_same_v<Value, std::string>) statement.BindText(3, value);
                },
                row.value);
        });
    });
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // A store in memory has no log to fold in. For a file, this body runs before the members are
    // destroyed, so the connection is still open for the checkpoint.
    if (!_connection || !_persistent) return;
    // A clean shutdown leaves everything in the database file and an empty log.
    const int result = sqlite3_wal_checkpoint_v2(_connection->db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE,
                                                 nullptr, nullptr);
    if (result != SQLITE_OK)
        Log::Warning(fmt::format("Preferences: cannot checkpoint '{}' at shutdown ({}); its log is read "
                                 "again at the next start",
                                 _file.string(), sqlite3_errstr(result)));
}

bool SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    return Write(key, ValueType::Int, [value](SqliteStatement& statement) { statement.BindInt(3, value); });
}

bool SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    // A float widens to a double exactly, so the narrowing in `GetFloat` gives back the same
    // value; 0.1f returns as 0.1f.
    return Write(key, ValueType::Float,
                 [value](SqliteStatement& statement) { statement.BindDouble(3, value); });
}

bool SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, ValueType::Text, [value](SqliteStatement& statement) { statement.BindText(3, value); });
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    int result = defaultValue;
    Read(key, ValueType::Int, [&result](const SqliteStatement& row) {
        const std::int64_t stored = row.ColumnInt(1);
        // SQLite integers have 64 bits, so a row may hold more than an int can: 3000000000 gives
        // the default and is not cut down to a wrong number.
        if (stored >= std::numeric_limits<int>::min() && stored <= std::numeric_limits<int>::max()) {
            result = static_cast<int>(stored);
        }
    });
    return result;
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    float result = defaultValue;
    // Reading a NULL as a double would give 0, so it is turned back into a NaN explicitly.
    Read(key, ValueType::Float, [&result](const SqliteStatement& row) {
        // SQLite keeps a NaN as NULL.
        result = row.ColumnType(1) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                  : static_cast<float>(row.ColumnDouble(1));
    });
    return result;
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string result(defaultValue);
    Read(key, ValueType::Text, [&result](const SqliteStatement& row) { result = row.ColumnText(1); });
    return result;
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    // Accepts a row of any type, so a key can exist here while a getter of another type still
    // gives its default.
    return Lookup(key, [](const SqliteStatement&) { return true; });
}

bool SqlitePreferenceStore::DeleteKey(std::string_view key) {
    if (!_connection) return false;
    SqliteStatement& statement = _connection->remove;
    statement.BindText(1, key);
    // Deleting an absent key also ends in SQLITE_DONE, so it counts as success.
    const int result = statement.Step();
    statement.Reset();
    return Run("delete", key, result);
}

bool SqlitePreferenceStore::DeleteAll() {
    if (!_connection) return false;
    SqliteStatement& statement = _connection->removeAll;
    const int result = statement.Step();
    statement.Reset();
    return Run("delete", "all keys", result);
}

bool SqlitePreferenceStore::Flush() {
    // Each committed set was synced to the log, which is part of the database: nothing is left.
    return _connection && _persistent;
}

template <typename Bind>
bool SqlitePreferenceStore::Write(std::string_view key, ValueType type, Bind bindValue) {
    if (!_connection) return false;
    SqliteStatement& statement = _connection->upsert;
    statement.BindText(1, key);
    statement.BindInt(2, static_cast<int>(type));
    bindValue(statement);
    // No transaction is open around this, so the statement commits by itself, and on a file the
    // log is synced before it reports SQLITE_DONE.
    const int result = statement.Step();
    // SQLite refuses new bindings on a statement that has been stepped and not reset, so this must
    // happen on failure as well. The result was saved first for `Run`.
    statement.Reset();
    return Run("write", key, result);
}

template <typename ReadValue>
bool SqlitePreferenceStore::Read(std::string_view key, ValueType type, ReadValue readValue) const {
    return Lookup(key, [type, &readValue](const SqliteStatement& row) {
        // With another type `readValue` is not called, which leaves the default the getter began
        // with: a key set as an int reads as absent through `GetFloat`.
        if (row.ColumnInt(0) != static_cast<int>(type)) return false;
        readValue(row);
        return true;
    });
}

// Every lookup shares the one `select` statement, so `onRow` must not start another lookup. The
// key is the primary key, so a single step finds the only possible row.
template <typename OnRow> bool SqlitePreferenceStore::Lookup(std::string_view key, OnRow onRow) const {
    if (!_connection) return false;
    SqliteStatement& statement = _connection->select;
    statement.BindText(1, key);
    const int result = statement.Step();
    // The callback has to finish before the reset below, since the columns of the row are valid
    // only until then.
    const bool found = result == SQLITE_ROW && onRow(statement);
    // SQLITE_DONE without a row just means that the key is absent, so it is not logged.
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        Log::Error(fmt::format("Preferences: cannot read '{}': {}", key, sqlite3_errstr(result)));
    }
    statement.Reset();
    return found;
}

bool SqlitePreferenceStore::Run(std::string_view what, std::string_view key, int result) {
    if (result != SQLITE_DONE) {
        Log::Error(fmt::format("Preferences: cannot {} '{}': {}", what, key, sqlite3_errstr(result)));
        return false;
    }
    // A change that SQLite accepted still answers false while `_persistent` is unset, because it
    // would not survive the run.
    return _persistent;
}

} // namespace pr
