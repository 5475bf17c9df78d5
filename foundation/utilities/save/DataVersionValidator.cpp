/*
 * Brings a stored record's text to the code version by running the converters listed for its key,
 * one step at a time. The version check compares the two versions to pick a direction; the
 * conversion loop then looks up the step that leaves the current version and feeds it the previous
 * step's output. Nothing is kept between calls, because the key and the version are read from the
 * text itself.
 */
#include "foundation/utilities/save/DataVersionValidator.h"

#include "foundation/utilities/log/QDLog.h"
#include "foundation/utilities/save/SaveDataJson.h"
#include "foundation/utilities/utils/AppUtils.h"

#include <optional>

namespace {

struct StoredHeader {
    std::optional<std::string> saveKey;
    std::optional<std::string> version;
};

// Text that is no JSON object gives an empty header, the same result as an object with neither
// member.
StoredHeader ReadHeader(std::string_view json) {
    auto object = SaveDataJson::ParseObject(json);
    if (!object) return {};
    return {SaveDataJson::ReadText(*object, "SaveKey"), SaveDataJson::ReadText(*object, "Version")};
}

const IVersionConverter* FindStep(const DataVersionValidator::ConverterList& list,
                                  const std::optional<std::string>& current, bool isUpgrading) {
    // Upward, a converter whose source version is none matches a record without a version, since
    // two empty optionals are equal. Downward, steps run backwards and match on the version they
    // lead to, so a record without a version has no step down. The first match in list order wins.
    for (const auto& converter : list) {
        const bool matches = isUpgrading ? converter->FromVersion() == current
                                         : current.has_value() && converter->ToVersion() == *current;
        if (matches) return converter.get();
    }
    return nullptr;
}

/// A record whose text lacks its key member, named by where it is stored when that is known.
std::string UnnamedRecordText(std::string_view storeKey) {
    if (storeKey.empty()) return "a record without a SaveKey member";
    return "the record " + std::string(storeKey) + ", which has no SaveKey member";
}

std::string VersionText(const std::optional<std::string>& version) {
    return version ? "\"" + *version + "\"" : "none";
}

} // namespace

DataVersionValidator::DataVersionValidator(ConverterMap converters) : _converters(std::move(converters)) {}

DataVersionValidator::CheckResult
DataVersionValidator::CheckVersionAndGetConvertedJson(std::string_view codeVersion, std::string_view json,
                                                      std::string_view storeKey) const {
    const auto saved = ReadHeader(json).version;
    bool isUpgrading = true;
    if (saved && !saved->empty()) {
        const int comparison = Utils::AppUtils::CompareVersions(codeVersion, *saved);
        if (comparison == Utils::AppUtils::Equal) return {std::string(json), false};
        isUpgrading = comparison > 0;
    }
    // The flag says that the versions differed, so it is also true when the chain stops early.
    return {Convert(json, codeVersion, isUpgrading, storeKey), true};
}

std::string DataVersionValidator::Convert(std::string_view json, std::string_view targetVersion,
                                          bool isUpgrading, std::string_view storeKey) const {
    const auto header = ReadHeader(json);
    const std::string key = header.saveKey.value_or("");
    auto list = header.saveKey ? _converters.find(key) : _converters.end();
    if (list == _converters.end()) {
        QDLog::LogError("There is No Converters for " + (header.saveKey ? key : UnnamedRecordText(storeKey)),
                        DebugColor::Red);
        return std::string(json);
    }
    std::string text(json);
    // With steps from none to "0.9" and from "0.9" to "1.0", a record without a version and a
    // target of "1.0" takes both, then the loop ends.
    std::optional<std::string> current = header.version;
    // A chain never takes more steps than it has converters, so a cycle in the table cannot hang it.
    for (size_t steps = 0; current != targetVersion; ++steps) {
        const IVersionConverter* converter =
            steps < list->second.size() ? FindStep(list->second, current, isUpgrading) : nullptr;
        if (!converter) {
            QDLog::LogError("No converter of " + key + " leads " + (isUpgrading ? "up" : "down") +
                                " from version " + VersionText(current),
                            DebugColor::Red);
            return text;
        }
        // Downward the step is undone, so the next version is the one the converter starts from,
        // which may be none.
        std::optional<std::string> next =
            isUpgrading ? std::optional<std::string>(converter->ToVersion()) : converter->FromVersion();
        text = converter->Convert(text, next.value_or(""), isUpgrading);
        current = std::move(next);
    }
    return text;
}
