#pragma once

#include "platform/math/Color.h"
#include "sdk/core/logging/LogLevel.h"

#include <string>

namespace quendel {

class LoggingSettings;

/// The debug panel's log-level row: the level in use, green while an override is stored; its
/// button stores the next level as the override (taking effect at the next start).
class LoggingSettingsDebugPanel {
public:
    /// Info, Warning, Error, None, then Info again.
    static LogLevel NextLevel(LogLevel level);
    /// Stores the level after the current one and logs that a restart applies it.
    static void PressNextLevel(const LoggingSettings& settings);
    static std::string Text(const LoggingSettings& settings);
    /// Green while an override is stored, else `ownColor`.
    static pr::Color TextColor(const LoggingSettings& settings, const pr::Color& ownColor);
};

} // namespace quendel
