#pragma once

#include "platform/prefs/IPreferenceStore.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace pr {

/// The preference store kept in memory for tests and headless runs. It behaves like the disk store
/// and counts what callers ask of it, so a test can assert "one write and one flush per change".
class MemoryPreferenceStore : public IPreferenceStore {
public:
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

    /// Every Set, DeleteKey and DeleteAll call, failed ones included.
    int WriteCount() const { return _writeCount; }
    /// Set and DeleteKey calls for one key.
    int WriteCount(std::string_view key) const;
    int FlushCount() const { return _flushCount; }
    /// The keys of Set and DeleteKey calls in call order (DeleteAll adds no key).
    const std::vector<std::string>& WrittenKeys() const { return _writtenKeys; }
    /// Forgets the counters but keeps the values, so a test can count from a known point.
    void ResetCounters();

    /// While on, writes and flushes fail (return false, store nothing, log an error) like a full disk.
    void SetFailing(bool failing) { _failing = failing; }

private:
    using Value = std::variant<int, float, std::string>;

    bool Store(std::string_view key, Value value);
    void CountWrite(std::string_view key);
    template <typename T> const T* Find(std::string_view key) const;

    std::map<std::string, Value, std::less<>> _values;
    std::map<std::string, int, std::less<>> _writesPerKey;
    std::vector<std::string> _writtenKeys;
    int _writeCount = 0;
    int _flushCount = 0;
    bool _failing = false;
};

} // namespace pr
