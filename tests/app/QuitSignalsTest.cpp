/*
 * Raises SIGINT and SIGTERM in the test process itself and expects a recorded quit request instead
 * of its end.
 */
#include "app/QuitSignals.h"

#include <gtest/gtest.h>

#include <csignal>

namespace pr {
namespace {

TEST(QuitSignals, InterruptAndTerminateAskForAQuitInsteadOfEndingTheProcess) {
    for (int signal : {SIGINT, SIGTERM}) {
        QuitSignals::Clear();
        QuitSignals::Install();
        EXPECT_FALSE(QuitSignals::Requested());
        // For a handled signal, raise returns after the handler has run, so the flag can be read
        // at once.
        std::raise(signal);
        EXPECT_TRUE(QuitSignals::Requested()) << "signal " << signal;
        QuitSignals::Restore();
    }
    QuitSignals::Clear();
}

} // namespace
} // namespace pr
