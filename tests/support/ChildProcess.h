#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace pr::test {

/// A program started with its standard output on a pipe, read line by line; killed (SIGKILL) and
/// waited for when it goes, unless it ended first.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The next line; none once the program is gone and everything was read.
    std::optional<std::string> ReadLine();
    void KillAndWait();
    /// Waits for the program to end by itself; its exit code (-1 when it did not exit normally).
    int Wait();

private:
    pid_t _pid = -1;
    int _fd = -1;
    std::string _buffer;
};

} // namespace pr::test
