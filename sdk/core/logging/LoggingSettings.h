#pragma once

#include "sdk/core/logging/LogLevel.h"

#include <optional>

namespace quendel {

/// The logging section of the SDK settings: a level per kind of build, and an override stored on
/// the device (set from the debug panel) that wins from the next start on.
class LoggingSettings {
public:
    static constexpr const char* OverrideKey = "QuendelSDK.Logging.LogLevel";

    LogLevel _editorLogLevel = LogLevel::Info;
    LogLevel _debugBuildLogLevel = LogLevel::Info;
    LogLevel _releaseBuildLogLevel = LogLevel::Warning;
    bool _isIosDebugBuildLogsInConsoleEnabled = true;

    /// The level of the kind of build in use.
    LogLevel EnvironmentLogLevel() const;
    /// The stored override, else the build's level.
    LogLevel CurrentLogLevel() const { return OverridenLogLevel().value_or(EnvironmentLogLevel()); }
    /// The stored level when its name parses; none otherwise.
    std::optional<LogLevel> OverridenLogLevel() const;
    /// None, or the build's own level, removes the stored override.
    void SetOverridenLogLevel(std::optional<LogLevel> level) const;
    bool IsExternalSdkInfoLogEnabled() const { return CurrentLogLevel() == LogLevel::Info; }
};

} // namespace quendel
