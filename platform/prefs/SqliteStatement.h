#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace pr {

/// One prepared SQL statement. Values only ever reach SQLite as bound parameters, so no text from a
/// caller can change what a statement does.
class SqliteStatement {
public:
    SqliteStatement() = default;
    /// Prepares `sql`; `PrepareResult()` tells whether it worked.
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool IsValid() const { return _statement != nullptr; }
    int PrepareResult() const { return _prepareResult; }

    void BindText(int index, std::string_view text);
    void BindInt(int index, std::int64_t value);
    void BindDouble(int index, double value);

    /// One step: SQLITE_ROW while rows come, SQLITE_DONE at the end, an error code otherwise.
    int Step();
    /// Makes the statement ready for the next use and drops its bindings.
    void Reset();

    int ColumnType(int column) const;
    std::int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3_stmt* _statement = nullptr;
    int _prepareResult = 0;
};

} // namespace pr
