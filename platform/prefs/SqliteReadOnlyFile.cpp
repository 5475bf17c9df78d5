#include "platform/prefs/SqliteReadOnlyFile.h"

#include "platform/prefs/SqliteStatement.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <memory>
#include <vector>

namespace pr {

namespace {

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};

constexpr std::string_view SelectAllSql = "SELECT key, type, value FROM preferences";

/// A file URI for `file`: the characters that would start a query or fragment are escaped.
std::string FileUri(const std::filesystem::path& file, std::string_view query) {
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    return uri + "?" + std::string(query);
}

SqliteReadOnlyFile::Row ReadRow(const SqliteStatement& select) {
    SqliteReadOnlyFile::Row row;
    row.key = select.ColumnText(0);
    row.type = static_cast<int>(select.ColumnInt(1));
    switch (select.ColumnType(2)) {
    case SQLITE_INTEGER:
        row.value = select.ColumnInt(2);
        break;
    case SQLITE_FLOAT:
        row.value = select.ColumnDouble(2);
        break;
    case SQLITE_NULL:
        break;
    default:
        row.value = select.ColumnText(2);
        break;
    }
    return row;
}

/// Every row through `onRow` from the database at `uri`; the error text, or empty.
std::string ReadAll(const std::string& uri,
                    const std::function<void(const SqliteReadOnlyFile::Row&)>& onRow) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    std::unique_ptr<sqlite3, CloseDatabase> db(raw);
    if (opened != SQLITE_OK) return raw ? sqlite3_errmsg(raw) : sqlite3_errstr(opened);
    SqliteStatement select(db.get(), SelectAllSql);
    if (!select.IsValid()) return sqlite3_errmsg(db.get());
    std::vector<SqliteReadOnlyFile::Row> rows;
    int result = select.Step();
    for (; result == SQLITE_ROW; result = select.Step())
        rows.push_back(ReadRow(select));
    if (result != SQLITE_DONE) return sqlite3_errmsg(db.get());
    // Handed on only once the whole file was read, so a second attempt does not repeat rows.
    for (const auto& row : rows)
        onRow(row);
    return {};
}

} // namespace

std::string SqliteReadOnlyFile::ReadRows(const std::filesystem::path& file,
                                         const std::function<void(const Row&)>& onRow) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return "there is no such file";
    const std::string withLog = ReadAll(FileUri(file, "mode=ro"), onRow);
    if (withLog.empty()) return {};
    // immutable: no lock and no log index are made, which a read-only folder would refuse.
    const std::string alone = ReadAll(FileUri(file, "mode=ro&immutable=1"), onRow);
    return alone.empty() ? std::string() : fmt::format("{}; without its log: {}", withLog, alone);
}

} // namespace pr
