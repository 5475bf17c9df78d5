#pragma once

#include "sdk/core/logging/LogLevel.h"

#include "foundation/utilities/json/JsonValue.h"

#include <string_view>

namespace quendel {

/// The SDK's one log: lines prefixed "Quendel:" with a level label, dropped below a level.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual LogLevel GetLogLevel() const = 0;
    virtual void SetLogLevel(LogLevel level) = 0;
    /// `colorHex` empty writes no colour markup.
    virtual void Log(LogLevel level, std::string_view value, std::string_view colorHex = {}) = 0;
    void LogInfo(std::string_view value, std::string_view colorHex = {}) {
        Log(LogLevel::Info, value, colorHex);
    }
    void LogWarning(std::string_view value, std::string_view colorHex = {}) {
        Log(LogLevel::Warning, value, colorHex);
    }
    void LogError(std::string_view value, std::string_view colorHex = {}) {
        Log(LogLevel::Error, value, colorHex);
    }
    virtual void LogEvent(std::string_view serviceName, std::string_view eventName,
                          std::string_view jsonProperties) = 0;
    /// Named properties, written as the SDK's compact JSON; an empty map writes the names only.
    virtual void LogEvent(std::string_view serviceName, std::string_view eventName,
                          const JsonMap& properties) = 0;
};

} // namespace quendel
