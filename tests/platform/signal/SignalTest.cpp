/*
 * Checks how a signal runs its handlers: in what order, what happens when one throws, and what
 * happens when handlers or owners change the connections. Handlers append to a local list, which
 * is compared after Emit has returned, since handlers run inside that call. The later tests cover
 * lifetimes: connections that move, that outlast their signal, or whose handler destroys the
 * signal during an emission.
 */
#include "platform/signal/Signal.h"

#include "platform/log/LogCapture.h"
#include "platform/signal/ScopedConnection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pr {
namespace {

using ::testing::ElementsAre;

TEST(Signal, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    Signal<int> signal("a test handler");
    std::vector<std::string> calls;
    signal.Connect([&](int) { calls.push_back("first"); });
    signal.Connect([](int value) { throw std::runtime_error("bad value " + std::to_string(value)); });
    // Not derived from std::exception, so there is no message to log. It must still be caught and
    // counted, which is why two exceptions are expected below.
    signal.Connect([](int) { throw 7; });
    signal.Connect([&](int) { calls.push_back("last"); });
    LogCapture log;
    signal.Emit(3);
    EXPECT_THAT(calls, ElementsAre("first", "last"));
    EXPECT_EQ(log.Count(LogLevel::Exception), 2u);
    EXPECT_TRUE(log.Contains("a test handler failed: bad value 3", LogLevel::Exception));
    EXPECT_TRUE(log.Contains("a test handler failed", LogLevel::Exception));
}

TEST(Signal, RunsByOrderThenByConnectionAndBackwardsInReverse) {
    Signal<> signal;
    std::vector<std::string> calls;
    // Names carry the order value: those without an argument have order 0. Sorted by value and
    // then by time of connection this gives -1, 0, 0, 5, with b0 before d0.
    signal.Connect([&] { calls.push_back("b0"); });
    signal.Connect([&] { calls.push_back("c5"); }, 5);
    signal.Connect([&] { calls.push_back("a-1"); }, -1);
    signal.Connect([&] { calls.push_back("d0"); });
    signal.Emit();
    EXPECT_THAT(calls, ElementsAre("a-1", "b0", "d0", "c5"));
    calls.clear();
    signal.EmitInReverse();
    EXPECT_THAT(calls, ElementsAre("c5", "d0", "b0", "a-1"));
}

// What handlers do to the list while it runs: the list as it began runs, minus what was
// disconnected on the way; what was connected waits for the next emission.
struct ChangeCase {
    // Serves as the case name and also picks the handler's action by string comparison, so it must
    // match one of the names tested there.
    const char* name;
    std::vector<std::string> firstEmission;
    std::vector<std::string> secondEmission;
};

class SignalChangedWhileEmitting : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(SignalChangedWhileEmitting, SeesTheListAsItBeganLessWhatWasDisconnected) {
    Signal<> signal;
    std::vector<std::string> calls;
    // Declared before the handlers because the first one captures both by reference. They are
    // assigned before Emit, so the handler finds them connected.
    Connection self, later;
    const std::string name = GetParam().name;
    self = signal.Connect([&] {
        calls.push_back("changer");
        if (name == "DisconnectsItself") self.Disconnect();
        if (name == "DisconnectsALaterOne") later.Disconnect();
        // Connects a further handler in each emission. The second emission runs the one added in
        // the first, while the one it adds itself has to wait, so "added" appears once.
        if (name == "ConnectsAnother") signal.Connect([&] { calls.push_back("added"); });
        if (name == "DisconnectsAll") signal.DisconnectAll();
    });
    later = signal.Connect([&] { calls.push_back("later"); });
    signal.Emit();
    EXPECT_EQ(calls, GetParam().firstEmission);
    calls.clear();
    signal.Emit();
    EXPECT_EQ(calls, GetParam().secondEmission);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SignalChangedWhileEmitting,
    ::testing::Values(ChangeCase{"DisconnectsItself", {"changer", "later"}, {"later"}},
                      ChangeCase{"DisconnectsALaterOne", {"changer"}, {"changer"}},
                      ChangeCase{"ConnectsAnother", {"changer", "later"}, {"changer", "later", "added"}},
                      ChangeCase{"DisconnectsAll", {"changer"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Signal, AScopedConnectionEndsWithItsOwnerAndMovesWithIt) {
    Signal<> signal;
    int calls = 0;
    std::optional<ScopedConnection> owner;
    owner.emplace(signal.Connect([&] { ++calls; }));
    ScopedConnection moved = std::move(*owner);
    // Destroys the moved-from object. Had it kept its hold on the connection, the handler would be
    // gone and the count below would stay 0.
    owner.reset();
    signal.Emit();
    EXPECT_EQ(calls, 1) << "the moved-from connection ended nothing";
    // The old handler adds 1 and the new one 10. A total of 11 after the second emission means the
    // old one did not run again; otherwise it would be 12.
    moved = signal.Connect([&] { calls += 10; });
    signal.Emit();
    EXPECT_EQ(calls, 11) << "assigning ends the connection held before";
    EXPECT_EQ(signal.Count(), 1u);
}

TEST(Signal, ConnectionsOutliveTheSignalSafely) {
    Connection plain;
    ScopedConnection scoped;
    {
        Signal<> signal;
        plain = signal.Connect([] {});
        scoped = signal.Connect([] {});
        EXPECT_TRUE(plain.IsConnected());
    }
    EXPECT_FALSE(plain.IsConnected());
    // With the signal gone there is nothing left to end, so Disconnect returns false. The scoped
    // connection's destructor also runs after the signal's.
    EXPECT_FALSE(plain.Disconnect());
    EXPECT_FALSE(scoped.IsConnected());
}

TEST(Signal, AHandlerMayDestroyTheSignalItRunsFrom) {
    auto signal = std::make_unique<Signal<int>>();
    std::vector<int> seen;
    signal->Connect([&](int value) {
        seen.push_back(value);
        signal.reset();
    });
    // Would add 2 to the list if the emission went on after the first handler had reset the
    // signal.
    signal->Connect([&](int value) { seen.push_back(value + 1); });
    signal->Emit(1);
    EXPECT_THAT(seen, ElementsAre(1)) << "the destroyed signal's other handlers are disconnected";
}

} // namespace
} // namespace pr
