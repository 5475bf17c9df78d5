#pragma once

#include "foundation/utilities/log/DebugColor.h"
#include "platform/scene/Component.h"

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

/// The levels of the engine's console that the colour log writes at.
enum class LogType { Error, Warning, Log, Exception };

namespace pr {
class SceneObject;
}

/// The colour log: wraps messages in "<color=#hex>...</color>" markup; release builds keep only errors
/// and exceptions, and a dropped message costs no text building. A component without state or
/// behaviour: every operation is static.
class QDLog final : public pr::Component {
public:
    static constexpr const char* RuntimeObjectName = "QDLog [Created in runtime]";

    /// The start-up hook: once per run, makes the object "QDLog [Created in runtime]" with a QDLog on
    /// it and keeps it across scene changes. Needs a scene to hold the object (call it from the
    /// first scene's builder or later); without one it logs an error and makes nothing. Returns the
    /// object, also when it was made by an earlier call.
    static pr::GameObject* Init();

    static void Log(std::string_view message, DebugColor color = DebugColor::Gray);
    static void LogWarning(std::string_view message, DebugColor color = DebugColor::Gray);
    static void LogError(std::string_view message, DebugColor color = DebugColor::Gray);

    /// The same, with the object the entry is about handed to the console beside it (see
    /// pr::LogContext); the text is the same.
    static void Log(std::string_view message, const pr::SceneObject* context,
                    DebugColor color = DebugColor::Gray);
    static void LogWarning(std::string_view message, const pr::SceneObject* context,
                           DebugColor color = DebugColor::Gray);
    static void LogError(std::string_view message, const pr::SceneObject* context,
                         DebugColor color = DebugColor::Gray);

    /// Any object with a text form; its text is written inside the colour markup.
    template <class T, class = std::enable_if_t<!std::is_convertible_v<const T&, std::string_view>>>
    static void Log(const T& message, DebugColor color = DebugColor::Gray) {
        CheckLog([&] { WriteColored(LogType::Log, color, fmt::format("{}", message)); }, LogType::Log);
    }

    /// Formatted forms: written without colour markup.
    template <class... Args> static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        CheckLog([&] { Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...)); },
                 LogType::Log);
    }
    template <class... Args>
    static void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
        CheckLog([&] { Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...)); },
                 LogType::Warning);
    }
    template <class... Args> static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
        CheckLog([&] { Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...)); },
                 LogType::Error);
    }

    static void LogException(const std::exception& exception);

    /// Runs `action` when the build is a debug build or `logType` is Error or Exception.
    template <class Action> static void CheckLog(Action&& action, LogType logType = LogType::Log) {
        if (IsWritten(logType)) action();
    }
    static bool IsWritten(LogType logType);

    /// "<color=#" + hex + ">" + message + "</color>".
    static std::string Colored(std::string_view message, DebugColor color);

private:
    static void WriteColored(LogType logType, DebugColor color, std::string_view message,
                             const pr::SceneObject* context = nullptr);
    static void Write(LogType logType, std::string_view text);
};
