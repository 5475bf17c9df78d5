/*
 * Carries out one conversion step on the parsed record: parse the text, let the subclass hook for
 * the direction change the members, stamp the version and write the text again. The static helpers
 * serve those hooks on the object they are given.
 */
#include "foundation/utilities/save/VersionConverterBase.h"

#include "foundation/utilities/log/QDLog.h"
#include "foundation/utilities/save/SaveDataJson.h"

VersionConverterBase::VersionConverterBase(std::optional<std::string> fromVersion, std::string toVersion)
    : _fromVersion(std::move(fromVersion)), _toVersion(std::move(toVersion)) {}

std::string VersionConverterBase::Convert(std::string_view json, std::string_view toVersion, bool isUpgrading) const {
    auto object = SaveDataJson::ParseObject(json);
    if (!object) {
        QDLog::LogError("Cannot convert a save record that is not a JSON object", DebugColor::Red);
        return std::string(json);
    }
    // The version is stamped after the hook, so a Version that the hook sets is overwritten.
    ChangeProperties(isUpgrading, *object);
    (*object)["Version"] = std::string(toVersion);
    return SaveDataJson::Dump(*object);
}

void VersionConverterBase::ChangeKey(Json& object, std::string_view oldKey, std::string_view newKey) {
    if (!object.contains(oldKey)) return;
    // The object is rebuilt so that the renamed member keeps its place. A member already named
    // newKey is dropped: renaming a to c in {"a":1,"b":2,"c":3} gives {"c":1,"b":2}.
    Json renamed = Json::object();
    for (auto& [key, value] : object.items()) {
        if (key == oldKey) {
            renamed[std::string(newKey)] = std::move(value);
        } else if (key != newKey) {
            renamed[key] = std::move(value);
        }
    }
    object = std::move(renamed);
}

void VersionConverterBase::ChangeValue(Json& object, std::string_view name, Json value) {
    // An existing member keeps its position; an absent one is added at the end.
    object[std::string(name)] = std::move(value);
}

void VersionConverterBase::ChangeProperties(bool isUpgrading, Json& object) const {
    if (isUpgrading) {
        UpgradeProperties(object);
    } else {
        DowngradeProperties(object);
    }
}
