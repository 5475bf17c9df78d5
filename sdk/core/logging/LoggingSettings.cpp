/*
 * Works out which log level applies, from the kind of build and an optional level name in the
 * preference store. Writing goes through the level's name and reading parses it back, so both
 * directions share one table.
 */
#include "sdk/core/logging/LoggingSettings.h"

#include "platform/loop/BuildFlags.h"
#include "platform/prefs/IPreferenceStore.h"
#include "sdk/core/SdkEnvironment.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace quendel {

namespace {
struct NamedLevel {
    LogLevel level;
    std::string_view name;
};
// These names are what gets stored on devices; renaming one makes overrides saved under the old
// name unreadable.
constexpr std::array kLevels{NamedLevel{LogLevel::Info, "Info"}, NamedLevel{LogLevel::Warning, "Warning"},
                             NamedLevel{LogLevel::Error, "Error"}, NamedLevel{LogLevel::None, "None"}};
bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    // The four-iterator form also compares lengths, so "Err" does not match "Error". The casts
    // keep negative chars out of `tolower`, where they are undefined.
    return std::equal(left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}
} // namespace

std::string_view LogLevelName(LogLevel level) {
    for (const NamedLevel& named : kLevels)
        if (named.level == level) return named.name;
    return "Unknown";
}

std::optional<LogLevel> ParseLogLevel(std::string_view name) {
    for (const NamedLevel& named : kLevels)
        if (EqualsIgnoringCase(named.name, name)) return named.level;
    return std::nullopt;
}

LogLevel LoggingSettings::EnvironmentLogLevel() const {
    return pr::BuildFlags::IsDebugBuild() ? _debugBuildLogLevel : _releaseBuildLogLevel;
}

std::optional<LogLevel> LoggingSettings::OverridenLogLevel() const {
    const pr::IPreferenceStore& store = SdkEnvironment::Preferences();
    if (!store.HasKey(OverrideKey)) return std::nullopt;
    return ParseLogLevel(store.GetString(OverrideKey));
}

void LoggingSettings::SetOverridenLogLevel(std::optional<LogLevel> level) const {
    pr::IPreferenceStore& store = SdkEnvironment::Preferences();
    // Storing nothing for the build's own level lets the device follow a later change of that
    // default.
    if (!level || *level == EnvironmentLogLevel())
        store.DeleteKey(OverrideKey);
    else
        store.SetString(OverrideKey, LogLevelName(*level));
}

} // namespace quendel
