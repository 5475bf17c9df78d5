/*
 * Turns the logging settings into the text and colour of the log-level row and, at a press, stores
 * the next level as the override; it keeps no state of its own.
 */
#include "sdk/core/debug/LoggingSettingsDebugPanel.h"

#include "sdk/core/Quendel.h"
#include "sdk/core/logging/ILogger.h"
#include "sdk/core/logging/LoggingSettings.h"

namespace quendel {

LogLevel LoggingSettingsDebugPanel::NextLevel(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return LogLevel::Warning;
    case LogLevel::Warning:
        return LogLevel::Error;
    case LogLevel::Error:
        return LogLevel::None;
    default:
        // None lands here, as does a level not listed above, so the cycle starts over.
        return LogLevel::Info;
    }
}

void LoggingSettingsDebugPanel::PressNextLevel(const LoggingSettings& settings) {
    settings.SetOverridenLogLevel(NextLevel(settings.CurrentLogLevel()));
    Quendel::Logger().LogWarning("Overriding LogLevel. For fully applying please restart the app.");
}

std::string LoggingSettingsDebugPanel::Text(const LoggingSettings& settings) {
    return std::string(LogLevelName(settings.CurrentLogLevel()));
}

pr::Color LoggingSettingsDebugPanel::TextColor(const LoggingSettings& settings, const pr::Color& ownColor) {
    // Tests whether an override is there, not which level it holds.
    return settings.OverridenLogLevel() ? pr::Color(0, 1, 0) : ownColor;
}

} // namespace quendel
