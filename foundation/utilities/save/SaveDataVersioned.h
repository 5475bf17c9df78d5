#pragma once

#include "foundation/utilities/save/ISaveData.h"
#include "foundation/utilities/save/SaveField.h"

#include <optional>
#include <string>
#include <string_view>

/// The base of every saved record: its fields, then "Version", then "SaveKey" when stored.
class SaveDataVersioned : public ISaveData {
public:
    /// The version of the record form this program writes.
    static constexpr std::string_view CodeVersion = "1.0";

    SaveDataVersioned() = default;
    SaveDataVersioned(const SaveDataVersioned&) = delete;
    SaveDataVersioned& operator=(const SaveDataVersioned&) = delete;

    std::string_view Version() const override { return CodeVersion; }
    /// The saved fields in declaration order.
    virtual SaveFields Fields() = 0;

    /// The version of the stored form; none in a record made from defaults.
    std::optional<std::string> CurrentVersion;
};
