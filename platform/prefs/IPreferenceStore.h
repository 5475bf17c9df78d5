#pragma once

#include <string>
#include <string_view>

namespace pr {

/// The device key-value preference store: integers, floats and texts by key.
/// A set is durable once it returns true (one committed transaction); `Flush` makes everything set so
/// far durable on the disk. Failures return false and are logged by the store.
class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;

    virtual bool SetInt(std::string_view key, int value) = 0;
    virtual bool SetFloat(std::string_view key, float value) = 0;
    virtual bool SetString(std::string_view key, std::string_view value) = 0;

    /// The stored value, or `defaultValue` when the key is absent or holds another type.
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual bool DeleteKey(std::string_view key) = 0;
    virtual bool DeleteAll() = 0;
    virtual bool Flush() = 0;
};

} // namespace pr
