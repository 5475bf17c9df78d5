/*
 * Starts a program with its standard output on a pipe and hands that output over line by line. The
 * constructor spawns it, ReadLine takes text from the pipe through a buffer, and Wait or
 * KillAndWait collects the process and resets the pid, so later calls and the destructor leave it
 * alone.
 */
#include "tests/support/ChildProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

namespace pr::test {

ChildProcess::ChildProcess(std::vector<std::string> arguments) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    // Runs in the child after the dup2, which leaves standard output as its only writing end.
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int spawned =
        posix_spawn(&_pid, arguments.front().c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end open, ReadLine would never see the end of the output.
    close(fds[1]);
    _fd = fds[0];
    if (spawned != 0) {
        _pid = -1;
        throw std::runtime_error("cannot start " + arguments.front());
    }
}

ChildProcess::~ChildProcess() {
    if (_pid > 0) KillAndWait();
    if (_fd >= 0) close(_fd);
}

std::optional<std::string> ChildProcess::ReadLine() {
    for (;;) {
        auto end = _buffer.find('\n');
        if (end != std::string::npos) {
            std::string line = _buffer.substr(0, end);
            _buffer.erase(0, end + 1);
            return line;
        }
        char chunk[4096];
        ssize_t got = read(_fd, chunk, sizeof chunk);
        // End of output and a read error look alike here, and a last line without a newline is not
        // returned.
        if (got <= 0) return std::nullopt;
        _buffer.append(chunk, static_cast<size_t>(got));
    }
}

void ChildProcess::KillAndWait() {
    if (_pid <= 0) return;
    kill(_pid, SIGKILL);
    int status = 0;
    waitpid(_pid, &status, 0);
    _pid = -1;
}

int ChildProcess::Wait() {
    if (_pid <= 0) return -1;
    int status = 0;
    waitpid(_pid, &status, 0);
    _pid = -1;
    // A program ended by a signal has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace pr::test
