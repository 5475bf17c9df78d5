#pragma once

#include <string_view>

/// A saved record: its key in the store and the version of the form this program writes.
class ISaveData {
public:
    virtual ~ISaveData() = default;
    virtual std::string_view SaveKey() const = 0;
    virtual std::string_view Version() const = 0;
};
