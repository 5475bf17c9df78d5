/*
 * Filters, formats and forwards SDK log lines to the engine log. Both LogEvent forms end in Log at
 * level Info: the map form serializes its properties and calls the text form, which builds the
 * line.
 */
#include "sdk/core/logging/Logger.h"

#include "foundation/utilities/json/JsonUtility.h"
#include "platform/log/Log.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/logging/LoggingSettings.h"

#include <fmt/format.h>

#include <stdexcept>

namespace quendel {

namespace {
// Throws for None as well, which matters to direct callers of FormatLine; Log returns before it
// gets that far.
const char* LabelOf(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "I";
    case LogLevel::Warning:
        return "W";
    case LogLevel::Error:
        return "E";
    default:
        throw std::invalid_argument(
            fmt::format("Unsupported {} (parameter 'logLevel')", static_cast<int>(level)));
    }
}
pr::LogLevel EngineLevel(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return pr::LogLevel::Info;
    case LogLevel::Warning:
        return pr::LogLevel::Warning;
    case LogLevel::Error:
        return pr::LogLevel::Error;
    default:
        throw std::invalid_argument(
            fmt::format("Unsupported {} (parameter 'logLevel')", static_cast<int>(level)));
    }
}
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }
} // namespace

// The level is copied once, so a later SetLogLevel replaces it; without settings the current level
// stays.
void Logger::ResolveDependencies(DependencyInjection::ServiceLocator& locator) {
    if (const LoggingSettings* settings = locator.Resolve<LoggingSettings>())
        _logLevel = settings->CurrentLogLevel();
}

std::string Logger::FormatLine(LogLevel level, std::string_view value, std::string_view colorHex) {
    std::string text = fmt::format("{}:{}: {}", Label, LabelOf(level), value);
    // The finished line goes in as an argument, so braces in a message are not read as format
    // fields. A warning "low" in "#FF0000" becomes "<color=#FF0000>Quendel:W: low</color>".
    if (!colorHex.empty()) return fmt::format(fmt::runtime(ColorizedLogFormat), colorHex, text);
    return text;
}

void Logger::Log(LogLevel level, std::string_view value, std::string_view colorHex) {
    // None is the "log nothing" level: a line at it is dropped, not an error.
    if (level == LogLevel::None) return;
    // The level is checked before dropping, so a wrong level is reported whatever the threshold.
    const pr::LogLevel engineLevel = EngineLevel(level);
    // Relies on the numeric order of the levels: at threshold Error (2) a Warning (1) is dropped,
    // and at None (255) every line is.
    if (level < _logLevel) return;
    pr::Log::Write(engineLevel, FormatLine(level, value, colorHex));
}

void Logger::LogEvent(std::string_view serviceName, std::string_view eventName,
                      std::string_view jsonProperties) {
    // Tests for equality, not order: at threshold Warning or above no event line is built at all.
    if (_logLevel != EventsLogLevel) return;
    // Built per call: event lines may come from nested handlers, and a shared builder would mix them.
    std::string line = fmt::format("{}: {}", serviceName, eventName);
    // Properties that are empty or only whitespace leave just "service: event", without a trailing
    // colon.
    if (!IsBlank(jsonProperties)) line += fmt::format(": {}", jsonProperties);
    Log(LogLevel::Info, line);
}

void Logger::LogEvent(std::string_view serviceName, std::string_view eventName, const JsonMap& properties) {
    // Checked here too, so the properties are not serialized for a line that would be dropped.
    if (_logLevel != EventsLogLevel) return;
    const std::string json =
        properties.empty() ? std::string() : JsonUtility::Serialize(JsonValue(properties));
    LogEvent(serviceName, eventName, std::string_view(json));
}

} // namespace quendel
