/*
 * Public logging calls pass a lambda to CheckLog, which runs it at once or drops it according to
 * IsWritten. The lambda goes through WriteColored, which adds the markup, or straight to Write,
 * which maps the level and hands the text to pr::Log. Init is separate from this path: it only
 * places a persistent object in the scene, and logging does not depend on it.
 */
#include "foundation/utilities/log/QDLog.h"

#include "foundation/utilities/log/ColorDictionary.h"
#include "platform/log/Log.h"
#include "platform/log/LogContext.h"
#include "platform/loop/BuildFlags.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"

#include <stdexcept>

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
    // Reached only by a value outside the four enumerators, which is then written as Info.
    return pr::LogLevel::Info;
}
} // namespace

void QDLog::Log(std::string_view message, DebugColor color) {
    // Capturing by reference is sound because CheckLog calls the lambda before it returns and does
    // not keep it.
    CheckLog([&] { WriteColored(LogType::Log, color, message); }, LogType::Log);
}

void QDLog::LogWarning(std::string_view message, DebugColor color) {
    CheckLog([&] { WriteColored(LogType::Warning, color, message); }, LogType::Warning);
}

void QDLog::LogError(std::string_view message, DebugColor color) {
    CheckLog([&] { WriteColored(LogType::Error, color, message); }, LogType::Error);
}

void QDLog::Log(std::string_view message, const pr::SceneObject* context, DebugColor color) {
    CheckLog([&] { WriteColored(LogType::Log, color, message, context); }, LogType::Log);
}

void QDLog::LogWarning(std::string_view message, const pr::SceneObject* context, DebugColor color) {
    CheckLog([&] { WriteColored(LogType::Warning, color, message, context); }, LogType::Warning);
}

void QDLog::LogError(std::string_view message, const pr::SceneObject* context, DebugColor color) {
    CheckLog([&] { WriteColored(LogType::Error, color, message, context); }, LogType::Error);
}

pr::GameObject* QDLog::Init() {
    // A handle, not a flag: a new engine (as in tests) starts a new run without the old object.
    static pr::Ref<pr::GameObject> created;
    if (created) return created.Get();
    try {
        pr::GameObject& object = pr::GameObject::Create(RuntimeObjectName);
        object.AddComponent<QDLog>();
        pr::SceneManager::Current().MoveToPersistentScene(object);
        // Stored only after the move has succeeded, so a call that failed with std::logic_error
        // leaves the handle empty and a later call tries again.
        created = object;
        return &object;
    } catch (const std::logic_error& error) {
        pr::Log::Error(std::string("QDLog.Init found no scene to hold its object: ") + error.what());
        return nullptr;
    }
}

void QDLog::LogException(const std::exception& exception) {
    CheckLog([&] { Write(LogType::Exception, exception.what()); }, LogType::Exception);
}

bool QDLog::IsWritten(LogType logType) {
    // Errors and exceptions pass before the build is looked at; Warning and Log depend on the
    // debug build alone.
    return logType == LogType::Error || logType == LogType::Exception || pr::BuildFlags::IsDebugBuild();
}

std::string QDLog::Colored(std::string_view message, DebugColor color) {
    const std::string& hex = ColorDictionary::HexOf(color);
    std::string text;
    // The fixed markup takes 8 + 1 + 8 = 17 characters, so the reserved room holds the whole text
    // and the appends do not reallocate.
    text.reserve(hex.size() + message.size() + 23);
    text.append("<color=#").append(hex).append(">").append(message).append("</color>");
    return text;
}

void QDLog::WriteColored(LogType logType, DebugColor color, std::string_view message,
                         const pr::SceneObject* context) {
    const std::string text = Colored(message, color);
    // Must exist before Write and stay alive until it returns, so that the entry is written with
    // its context. The text is built first, so an unknown colour throws before a context is handed
    // over.
    pr::LogContext handedOver(context);
    Write(logType, text);
}

void QDLog::Write(LogType logType, std::string_view text) { pr::Log::Write(LevelOf(logType), text); }
