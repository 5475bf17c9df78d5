/*
 * Owns a prepared SQLite statement from compiling to finalizing. A caller binds values by index
 * from 1, steps, reads columns by index from 0 while Step gives SQLITE_ROW, and calls Reset before
 * binding for another run. Moves leave a null handle behind, so each handle is finalized once.
 */
#include "platform/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace pr {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
    _prepareResult = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &_statement, nullptr);
    // A text without SQL, such as a lone comment, gives SQLITE_OK with a null handle, so IsValid,
    // which tests the handle, is false even then.
    if (_prepareResult != SQLITE_OK) {
        sqlite3_finalize(_statement);
        _statement = nullptr;
    }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(_statement); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : _statement(std::exchange(other._statement, nullptr)), _prepareResult(other._prepareResult) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(_statement);
        _statement = std::exchange(other._statement, nullptr);
        _prepareResult = other._prepareResult;
    }
    return *this;
}

void SqliteStatement::BindText(int index, std::string_view text) {
    // SQLITE_TRANSIENT: SQLite copies the bytes, so the caller's view may end before the step.
    sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void SqliteStatement::BindInt(int index, std::int64_t value) { sqlite3_bind_int64(_statement, index, value); }

void SqliteStatement::BindDouble(int index, double value) { sqlite3_bind_double(_statement, index, value); }

int SqliteStatement::Step() { return sqlite3_step(_statement); }

void SqliteStatement::Reset() {
    // sqlite3_reset keeps the bindings, so without the second call a parameter left unbound next
    // time would carry the old value.
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
}

int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(_statement, column); }

std::int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(_statement, column); }

double SqliteStatement::ColumnDouble(int column) const { return sqlite3_column_double(_statement, column); }

std::string SqliteStatement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    // Asked after the text, because the conversion can change the size: the integer 120 becomes
    // three bytes.
    const int size = sqlite3_column_bytes(_statement, column);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

} // namespace pr
