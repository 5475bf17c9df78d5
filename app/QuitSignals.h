#pragma once

namespace pr {

/// Turns SIGINT and SIGTERM into a request to quit cleanly at the end of the frame.
class QuitSignals {
public:
    /// Installs the handlers (again after Restore); the previous ones come back with Restore.
    static void Install();
    static void Restore();
    static bool Requested();
    static void Clear();
};

} // namespace pr
