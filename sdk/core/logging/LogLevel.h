#pragma once

#include <optional>
#include <string_view>

namespace quendel {

/// The SDK's log levels; messages below the logger's level are dropped.
enum class LogLevel { Info = 0, Warning = 1, Error = 2, None = 255 };

std::string_view LogLevelName(LogLevel level);
/// The level of a name, ignoring case; none for anything else.
std::optional<LogLevel> ParseLogLevel(std::string_view name);

} // namespace quendel
