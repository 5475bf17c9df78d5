#include "platform/device/UrlOpener.h"

#include "platform/log/Log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace pr {

namespace {

constexpr std::string_view Scheme = "https://";
constexpr size_t LongestUrl = 8192;

bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
}

/// The link as it may appear in a log line: cut short, control characters replaced.
std::string Shown(std::string_view url) {
    std::string shown(url.substr(0, 200));
    std::replace_if(shown.begin(), shown.end(), IsControl, '?');
    return shown;
}

bool StartsWithScheme(std::string_view url) {
    if (url.size() < Scheme.size()) return false;
    return std::equal(Scheme.begin(), Scheme.end(), url.begin(),
                      [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b); });
}

/// Starts `program url` detached (its parent exits at once, so no zombie is left) and reports
/// whether the program could be executed; `failure` says why not.
bool StartDetached(const std::string& program, const std::string& url, std::string& failure) {
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        failure = std::strerror(errno);
        return false;
    }
    // Everything the children need is made before the fork: they only exec, write and exit.
    std::vector<char> programText(program.begin(), program.end());
    programText.push_back('\0');
    std::vector<char> urlText(url.begin(), url.end());
    urlText.push_back('\0');
    char* arguments[] = {programText.data(), urlText.data(), nullptr};

    const pid_t child = fork();
    if (child == 0) {
        const pid_t grandchild = fork();
        if (grandchild > 0) _exit(0);
        if (grandchild == 0) execvp(arguments[0], arguments);
        // Reached when the second fork or the exec failed: tell the parent why.
        const int error = errno;
        [[maybe_unused]] const ssize_t written = write(report[1], &error, sizeof error);
        _exit(127);
    }
    close(report[1]);
    if (child < 0) {
        failure = std::strerror(errno);
        close(report[0]);
        return false;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The pipe closes without data when exec succeeded (close-on-exec) and carries errno otherwise.
    int error = 0;
    ssize_t got = 0;
    do {
        got = read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    if (got == static_cast<ssize_t>(sizeof error)) {
        failure = std::strerror(error);
        return false;
    }
    return true;
}

} // namespace

UrlOpener::UrlOpener(std::string program) : _program(std::move(program)) {}

std::string UrlOpener::RefusalReason(std::string_view url) {
    if (!StartsWithScheme(url)) return "only https links are opened";
    if (url.size() > LongestUrl) return "the link is too long";
    const std::string_view rest = url.substr(Scheme.size());
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#')
        return "the link has no host";
    if (std::any_of(url.begin(), url.end(), IsControl)) return "the link holds spaces or control characters";
    return {};
}

bool UrlOpener::Open(std::string_view url) const {
    const std::string shown = Shown(url);
    if (const std::string reason = RefusalReason(url); !reason.empty()) {
        Log::Error(fmt::format("Refused to open the link '{}': {}", shown, reason));
        return false;
    }
    std::string failure;
    if (!StartDetached(_program, std::string(url), failure)) {
        Log::Error(fmt::format("Cannot open the link '{}': cannot run '{}': {}", shown, _program, failure));
        return false;
    }
    return true;
}

bool OpenUrl(std::string_view url) { return UrlOpener().Open(url); }

} // namespace pr
