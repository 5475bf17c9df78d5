#include "foundation/utilities/log/QDLog.h"

#include "foundation/utilities/log/ColorDictionary.h"
#include "platform/log/Log.h"
#include "platform/loop/BuildFlags.h"

namespace {
pr::LogLevel LevelOf(LogType logType) {
    switch (logType) {
    case LogType::Error:
        return pr::LogLevel::Error;
    case LogType::Warning:
        return pr::LogLevel::Warning;
    case LogType::Log:
        return pr::LogLevel::Info;
    case LogType::Exception:
        return pr::LogLevel::Exception;
    }
    return pr::LogLevel::Info;
}
} // namespace

void QDLog::Log(std::string_view message, DebugColor color) {
    CheckLog([&] { WriteColored(LogType::Log, color, message); }, LogType::Log);
}

void QDLog::LogWarning(std::string_view message, DebugColor color) {
    CheckLog([&] { WriteColored(LogType::Warning, color, message); }, LogType::Warning);
}

void QDLog::LogError(std::string_view message, DebugColor color) {
    CheckLog([&] { WriteColored(LogType::Error, color, message); }, LogType::Error);
}

void QDLog::LogException(const std::exception& exception) {
    CheckLog([&] { Write(LogType::Exception, exception.what()); }, LogType::Exception);
}

bool QDLog::IsWritten(LogType logType) {
    return logType == LogType::Error || logType == LogType::Exception || pr::BuildFlags::IsDebugBuild();
}

std::string QDLog::Colored(std::string_view message, DebugColor color) {
    const std::string& hex = ColorDictionary::HexOf(color);
    std::string text;
    text.reserve(hex.size() + message.size() + 23);
    text.append("<color=#").append(hex).append(">").append(message).append("</color>");
    return text;
}

void QDLog::WriteColored(LogType logType, DebugColor color, std::string_view message) {
    Write(logType, Colored(message, color));
}

void QDLog::Write(LogType logType, std::string_view text) { pr::Log::Write(LevelOf(logType), text); }
