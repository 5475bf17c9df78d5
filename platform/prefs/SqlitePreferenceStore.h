#pragma once

#include "platform/prefs/IPreferenceStore.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace pr {

/// The preference store on disk: one SQLite database (WAL, synchronous=FULL) with one row per
/// key. Each set is its own committed transaction with one sync of the log, so it survives a crash
/// of the process and a power loss; `Flush` has nothing left to do. The log is copied into the
/// database file when it grows past a bound and at a clean shutdown (the destructor). A damaged
/// file is kept aside as "<name>.corrupt-<time>" and a fresh store is started; when the file cannot
/// be written (a read-only or full folder) the store lives in memory for this run, filled with what
/// the file still lets be read, and its sets answer false. Main thread only.
class SqlitePreferenceStore : public IPreferenceStore {
public:
    struct Options {
        /// How long a write waits for another connection's lock before it gives up.
        std::chrono::milliseconds busyTimeout{2000};
        /// The SQLite file system to open the file with; empty for the default one.
        std::string vfs;
        /// The log is copied into the database file once it holds this many pages (4 KiB each):
        /// a record is a page or two, so that is a checkpoint every hundred writes or more.
        int checkpointPages = 256;
    };

    /// The store's file inside the user data folder.
    static std::filesystem::path FileIn(const std::filesystem::path& dataFolder);

    explicit SqlitePreferenceStore(std::filesystem::path file);
    SqlitePreferenceStore(std::filesystem::path file, Options options);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    bool SetInt(std::string_view key, int value) override;
    bool SetFloat(std::string_view key, float value) override;
    bool SetString(std::string_view key, std::string_view value) override;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

    bool HasKey(std::string_view key) const override;
    bool DeleteKey(std::string_view key) override;
    bool DeleteAll() override;
    bool Flush() override;

    /// False when the file could not be used and the values live only in memory for this run.
    bool IsPersistent() const { return _persistent; }
    const std::filesystem::path& File() const { return _file; }

private:
    struct Connection;
    class Opener;
    enum class ValueType : int { Int = 1, Float = 2, Text = 3 };

    template <typename Bind> bool Write(std::string_view key, ValueType type, Bind bindValue);
    template <typename ReadValue> bool Read(std::string_view key, ValueType type, ReadValue readValue) const;
    template <typename OnRow> bool Lookup(std::string_view key, OnRow onRow) const;
    bool Run(std::string_view what, std::string_view key, int result);
    /// Fills the in-memory store with the rows of the file; the error text, or empty.
    std::string CopyFileIntoMemory();

    std::filesystem::path _file;
    std::unique_ptr<Connection> _connection;
    bool _persistent = false;
};

} // namespace pr
