/*
 * Runs UrlOpener against a recording program and checks what that program receives, which links
 * are turned down and what is logged when the program cannot start. The fixture makes a FIFO in a
 * temporary folder and puts its path in the environment, where the recorder started by Open finds
 * it. A test that opens a link then calls Received, which waits on the FIFO and rebuilds the
 * argument list. The tests for refused links and for a missing program look at the result of Open
 * and at the captured log instead.
 */
#include "platform/device/UrlOpener.h"

#include "platform/log/LogCapture.h"
#include "tests/support/TestPaths.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pr {
namespace {

namespace fs = std::filesystem;

/// Runs the recording stand-in as the opener and collects the arguments it received.
class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(mkfifo(_fifo.c_str(), 0600), 0);
        // Opened for reading and writing so neither side blocks on open.
        _reader = open(_fifo.c_str(), O_RDWR);
        ASSERT_GE(_reader, 0);
        // This has to be set before Open, because a new process gets its environment when it
        // starts.
        setenv("PINROPES_RECORDER_FIFO", _fifo.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("PINROPES_RECORDER_FIFO");
        close(_reader);
    }

    /// The arguments of one run; the wait is only a guard against a stand-in that never writes.
    std::optional<std::vector<std::string>> Received() {
        // Gathers the bytes of all reads so far, because one record may arrive in several pieces.
        std::string data;
        for (;;) {
            pollfd ready{_reader, POLLIN, 0};
            // The test holds the FIFO open for writing too, so read never reports an end of file.
            // Only this ten second limit ends the wait when nothing arrives.
            if (poll(&ready, 1, 10000) != 1) return std::nullopt;
            char buffer[4096];
            const ssize_t got = read(_reader, buffer, sizeof buffer);
            if (got <= 0) return std::nullopt;
            data.append(buffer, static_cast<size_t>(got));
            const auto line = data.find('\n');
            if (line == std::string::npos) continue;
            const size_t count = std::stoul(data.substr(0, line));
            std::vector<std::string> arguments;
            // Takes only arguments whose closing NUL has arrived, and parses from the start again
            // after each read. For "1\nab\0" the line break is at 1, start is 2 and end is 4,
            // which gives "ab".
            for (size_t start = line + 1, end; (end = data.find('\0', start)) != std::string::npos;
                 start = end + 1) {
                arguments.push_back(data.substr(start, end - start));
            }
            if (arguments.size() == count) return arguments;
        }
    }

    test::TempDir _folder;
    // Built from _folder, so it must be declared after it.
    fs::path _fifo = _folder.Path() / "arguments";
    int _reader = -1;
    UrlOpener _opener{PINROPES_URL_ARGS_RECORDER};
};

TEST_F(UrlOpenerTest, TheLinkReachesTheOpenerAsOneArgumentUntouchedByAShell) {
    const fs::path marker = _folder.Path() / "shell-ran";
    // The last link would create the marker file if a shell ever expanded it. It writes ${IFS}
    // where a command needs a space, since a link with a real space is refused.
    const std::string links[] = {
        "https://example.org/privacy",
        "HTTPS://example.org/terms?lang=de&v=2#top",
        "https://example.org/a;touch${IFS}" + marker.string() + "|`touch${IFS}" + marker.string() +
            "`'\"$(id)",
    };
    for (const std::string& link : links) {
        ASSERT_TRUE(_opener.Open(link)) << link;
        const auto received = Received();
        ASSERT_TRUE(received.has_value()) << link;
        EXPECT_EQ(*received, std::vector<std::string>{link});
    }
    EXPECT_FALSE(fs::exists(marker));
}

TEST_F(UrlOpenerTest, RefusesEverythingButHttpsLinks) {
    const std::string refused[] = {
        "http://example.org",
        "ftp://example.org/file",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "https:example.org",
        "https://",
        "https:///path",
        " https://example.org",
        "https://example.org/a b",
        "https://example.org/\n--new-window",
        "-https://example.org",
        "",
        "https://" + std::string(9000, 'a'),
    };
    LogCapture log;
    for (const std::string& link : refused) {
        EXPECT_FALSE(_opener.Open(link)) << link;
        EXPECT_FALSE(UrlOpener::RefusalReason(link).empty()) << link;
    }
    // Exactly one error for each link: Open must log once, and RefusalReason must not log at all.
    EXPECT_EQ(log.Count(LogLevel::Error), std::size(refused));
    EXPECT_TRUE(log.Contains("Refused to open the link 'http://example.org': only https links are opened"));
    // The log line shows no raw line break from the link.
    EXPECT_TRUE(log.Contains("'https://example.org/?--new-window'"));
}

TEST_F(UrlOpenerTest, AnOpenerThatCannotRunIsReportedAsAFailure) {
    LogCapture log;
    // Nothing creates this name in the fresh folder, so starting it fails with the system's "No
    // such file or directory".
    const UrlOpener missing((_folder.Path() / "no-such-opener").string());
    EXPECT_FALSE(missing.Open("https://example.org"));
    EXPECT_TRUE(log.Contains("cannot run", LogLevel::Error));
    EXPECT_TRUE(log.Contains("No such file or directory", LogLevel::Error));
}

} // namespace
} // namespace pr
