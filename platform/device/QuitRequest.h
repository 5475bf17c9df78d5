#pragma once

#include <atomic>

namespace pr {

/// The wish to end the run: set by the game's quit call (or a signal handler, it is lock-free) and
/// read by the frame loop, which stops after the current frame.
class QuitRequest {
public:
    void Request(int exitCode = 0) {
        _exitCode.store(exitCode);
        _isRequested.store(true);
    }
    bool IsRequested() const { return _isRequested.load(); }
    int ExitCode() const { return _exitCode.load(); }

private:
    std::atomic<bool> _isRequested{false};
    std::atomic<int> _exitCode{0};
};

} // namespace pr
