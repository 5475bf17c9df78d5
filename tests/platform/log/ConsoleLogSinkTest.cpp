#include "platform/log/ConsoleLogSink.h"
#include "platform/log/LogCapture.h"

#include <gtest/gtest.h>

namespace pr {
namespace {

TEST(ConsoleLogSink, MarkupBecomesTerminalColours) {
    EXPECT_EQ(ConsoleLogSink::MarkupToAnsi("<color=#ff0000>hot</color> cold"), "\x1b[38;2;255;0;0mhot\x1b[0m cold");
    // A tag that is not a colour and a stray closing tag stay as written.
    EXPECT_EQ(ConsoleLogSink::MarkupToAnsi("<color=#zz>x</color>"), "<color=#zz>x</color>");
    // An unclosed colour is reset at the end of the line so the terminal is not left coloured.
    EXPECT_EQ(ConsoleLogSink::MarkupToAnsi("<color=#00ff00>go"), "\x1b[38;2;0;255;0mgo\x1b[0m");
}

TEST(LogCapture, KeepsMarkupVerbatimAndRestoresThePreviousSink) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Info("<color=#adadad>grey</color>");
        EXPECT_TRUE(inner.Contains("<color=#adadad>grey</color>"));
    }
    Log::Error("after");
    EXPECT_TRUE(outer.Contains("after", LogLevel::Error));
    EXPECT_FALSE(outer.Contains("grey"));
}

} // namespace
} // namespace pr
