/*
 * Checks the order in which an event calls its handlers, which entry a removal takes, and what
 * happens when handlers change the list during a raise.
 */
#include "foundation/utilities/events/Event.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Recorder {
    std::string calls;
    void A() { calls += "A"; }
    void B() { calls += "B"; }
};

TEST(Event, RemoveTakesOutTheLastEqualEntryOnly) {
    Recorder r;
    Event<> event;
    event.Add({&r, &Recorder::A});
    event.Add({&r, &Recorder::B});
    event.Add({&r, &Recorder::A});
    event.Remove({&r, &Recorder::A});
    event.Invoke();
    // A B A loses its last A, which leaves A B; removing the first A instead would give "BA".
    EXPECT_EQ(r.calls, "AB");
    event.Remove({&r, &Recorder::A});
    // No A is left by now, so this removal changes nothing.
    event.Remove({&r, &Recorder::A});
    r.calls.clear();
    event.Invoke();
    EXPECT_EQ(r.calls, "B");
}

TEST(Event, RaiseWalksTheListAsItWasWhenTheRaiseBegan) {
    Recorder r;
    Event<> event;
    Callback<void()> addsB([&] { event.Add({&r, &Recorder::B}); });
    Callback<void()> removesA([&] { event.Remove({&r, &Recorder::A}); });
    event.Add(addsB);
    event.Add(removesA);
    event.Add({&r, &Recorder::A});
    event.Invoke();
    EXPECT_EQ(r.calls, "A") << "the entry removed during the raise is still called, the added one is not";
    // The first raise left addsB, removesA and B. Without addsB the next raise runs removesA,
    // which finds no A, and then B.
    event.Remove(addsB);
    r.calls.clear();
    event.Invoke();
    EXPECT_EQ(r.calls, "B");
}

TEST(Event, PassesArgumentsToEveryHandler) {
    int sum = 0;
    Event<int> event;
    Callback<void(int)> add([&](int v) { sum += v; });
    event.Add(add);
    // The same callback may be added twice and is then called twice: 5 + 5 = 10.
    event.Add(add);
    event.Invoke(5);
    EXPECT_EQ(sum, 10);
}

} // namespace
