/*
 * Keeps preferences in a map of typed values and records each write, delete and flush request. The
 * typed setters go through `Store` and the getters through `Find`, so type handling sits in two
 * places. Requests are counted before the failing switch is looked at, which is why refused calls
 * show up in the counters too.
 */
#include "platform/prefs/MemoryPreferenceStore.h"

#include "platform/log/Log.h"

#include <fmt/format.h>

namespace pr {

bool MemoryPreferenceStore::SetInt(std::string_view key, int value) { return Store(key, value); }

bool MemoryPreferenceStore::SetFloat(std::string_view key, float value) { return Store(key, value); }

bool MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    // The text is copied, so the caller's buffer need not outlive the call.
    return Store(key, std::string(value));
}

int MemoryPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

bool MemoryPreferenceStore::DeleteKey(std::string_view key) {
    // Counted ahead of the failure check, so a refused delete is still recorded.
    CountWrite(key);
    if (_failing) {
        Log::Error(fmt::format("Preferences: cannot delete '{}': the store is failing", key));
        return false;
    }
    // Deleting an absent key is not an error and also returns true.
    if (auto found = _values.find(key); found != _values.end()) _values.erase(found);
    return true;
}

bool MemoryPreferenceStore::DeleteAll() {
    ++_writeCount;
    if (_failing) {
        Log::Error("Preferences: cannot delete all keys: the store is failing");
        return false;
    }
    _values.clear();
    return true;
}

bool MemoryPreferenceStore::Flush() {
    ++_flushCount;
    if (_failing) {
        Log::Error("Preferences: cannot flush: the store is failing");
        return false;
    }
    return true;
}

int MemoryPreferenceStore::WriteCount(std::string_view key) const {
    auto found = _writesPerKey.find(key);
    return found == _writesPerKey.end() ? 0 : found->second;
}

// Leaves the failing switch as it is, along with the values.
void MemoryPreferenceStore::ResetCounters() {
    _writesPerKey.clear();
    _writtenKeys.clear();
    _writeCount = 0;
    _flushCount = 0;
}

bool MemoryPreferenceStore::Store(std::string_view key, Value value) {
    CountWrite(key);
    if (_failing) {
        Log::Error(fmt::format("Preferences: cannot write '{}': the store is failing", key));
        return false;
    }
    // Replacing the whole variant lets a key change type: after SetInt of 1 and SetFloat of 2 on
    // one key, GetInt gives its default. The lookup works on the view, so a key string is built
    // only for a new entry.
    if (auto found = _values.find(key); found != _values.end()) {
        found->second = std::move(value);
    } else {
        _values.emplace(std::string(key), std::move(value));
    }
    return true;
}

void MemoryPreferenceStore::CountWrite(std::string_view key) {
    ++_writeCount;
    _writtenKeys.emplace_back(key);
    if (auto found = _writesPerKey.find(key); found != _writesPerKey.end()) {
        ++found->second;
    } else {
        _writesPerKey.emplace(std::string(key), 1);
    }
}

template <typename T> const T* MemoryPreferenceStore::Find(std::string_view key) const {
    auto found = _values.find(key);
    // `get_if` gives null when the variant holds another type, so a mismatch looks the same as an
    // absent key to the getters.
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

} // namespace pr
