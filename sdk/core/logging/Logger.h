#pragma once

#include "sdk/core/di/IResolvable.h"
#include "sdk/core/logging/ILogger.h"

#include <string>

namespace quendel {

class LoggingSettings;

/// The SDK log over the engine log: "Quendel:" + "I", "W" or "E" + ": " + the text, optionally
/// inside colour markup. Event lines are written only at level Info.
class Logger final : public ILogger, public DependencyInjection::IResolvable {
public:
    static constexpr const char* Label = "Quendel";
    static constexpr const char* ColorizedLogFormat = "<color={0}>{1}</color>";
    static constexpr LogLevel EventsLogLevel = LogLevel::Info;

    /// Takes the level of the logging settings bound in the container (Info without them).
    void ResolveDependencies(DependencyInjection::ServiceLocator& locator) override;
    LogLevel GetLogLevel() const override { return _logLevel; }
    void SetLogLevel(LogLevel level) override { _logLevel = level; }
    /// A level other than Info, Warning or Error throws std::invalid_argument ("Unsupported ...").
    void Log(LogLevel level, std::string_view value, std::string_view colorHex = {}) override;
    void LogEvent(std::string_view serviceName, std::string_view eventName,
                  std::string_view jsonProperties) override;
    void LogEvent(std::string_view serviceName, std::string_view eventName,
                  const JsonMap& properties) override;

    /// The whole line as it goes to the engine log.
    static std::string FormatLine(LogLevel level, std::string_view value, std::string_view colorHex);

private:
    LogLevel _logLevel = LogLevel::Info;
};

} // namespace quendel
