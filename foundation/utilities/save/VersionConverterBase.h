#pragma once

#include "foundation/utilities/save/IVersionConverter.h"

#include <nlohmann/json.hpp>

/// A converter that works on the parsed record: upgrade or downgrade its members, then stamp the
/// version it converted to.
class VersionConverterBase : public IVersionConverter {
public:
    using Json = nlohmann::ordered_json;

    VersionConverterBase(std::optional<std::string> fromVersion, std::string toVersion);

    const std::optional<std::string>& FromVersion() const override { return _fromVersion; }
    const std::string& ToVersion() const override { return _toVersion; }
    std::string Convert(std::string_view json, std::string_view toVersion, bool isUpgrading) const override;

protected:
    virtual void UpgradeProperties(Json& object) const = 0;
    virtual void DowngradeProperties(Json& object) const = 0;

    /// Renames a member in place, keeping its position; nothing when it is absent.
    static void ChangeKey(Json& object, std::string_view oldKey, std::string_view newKey);
    static void ChangeValue(Json& object, std::string_view name, Json value);
    void ChangeProperties(bool isUpgrading, Json& object) const;

private:
    std::optional<std::string> _fromVersion;
    std::string _toVersion;
};
