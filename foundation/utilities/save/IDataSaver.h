#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Where records are stored: texts by key.
class IDataSaver {
public:
    virtual ~IDataSaver() = default;
    /// Deletes every key of the store.
    virtual void ResetData() = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    /// The stored text, or `defaultValue` when the key is absent or holds no text.
    virtual std::string Load(std::string_view key, std::string_view defaultValue) const = 0;
    /// Whatever the key holds written as text (a number in decimals); none when the key is absent.
    virtual std::optional<std::string> LoadAnyAsText(std::string_view key) const = 0;
    /// Stores the text durably; false when the store refused it.
    virtual bool Save(std::string_view key, std::string_view text) = 0;
};
