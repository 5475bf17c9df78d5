#pragma once

#include <optional>
#include <string>
#include <string_view>

/// One step between two versions of a record's stored form.
class IVersionConverter {
public:
    virtual ~IVersionConverter() = default;
    /// The version converted from; none for a record that has no version yet.
    virtual const std::optional<std::string>& FromVersion() const = 0;
    virtual const std::string& ToVersion() const = 0;
    /// Converts one step up or down; answers the converted text.
    virtual std::string Convert(std::string_view json, std::string_view toVersion, bool isUpgrading) const = 0;
};
