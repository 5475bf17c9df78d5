#pragma once

namespace pr {

class SceneObject;

/// The scene object a log entry is about, handed to the sink beside the entry's text: while a
/// `LogContext` lives on this thread, `Current()` names its object, so a sink can show or record it.
/// Entries written without one see null.
class LogContext {
public:
    explicit LogContext(const SceneObject* object) : _previous(Slot()) { Slot() = object; }
    ~LogContext() { Slot() = _previous; }
    LogContext(const LogContext&) = delete;
    LogContext& operator=(const LogContext&) = delete;

    static const SceneObject* Current() { return Slot(); }

private:
    static const SceneObject*& Slot() {
        thread_local const SceneObject* current = nullptr;
        return current;
    }

    const SceneObject* _previous;
};

} // namespace pr
