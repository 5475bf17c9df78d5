/*
 * Checks when two callbacks count as equal, for member functions, closures and free functions, and
 * that calling one reaches its target.
 */
#include "foundation/utilities/events/Callback.h"

#include <gtest/gtest.h>

namespace {

struct Counter {
    int hits = 0;
    void Hit() { ++hits; }
    void Other() {}
    int Read() const { return hits; }
};

int g_freeCalls = 0;
void FreeFunction() { ++g_freeCalls; }

TEST(Callback, MemberBindingsEqualBySameObjectAndFunction) {
    Counter a, b;
    using C = Callback<void()>;
    EXPECT_TRUE(C(&a, &Counter::Hit) == C(&a, &Counter::Hit));
    // Both the object and the function take part in the comparison; a difference in either makes
    // the callbacks unequal.
    EXPECT_FALSE(C(&a, &Counter::Hit) == C(&b, &Counter::Hit));
    EXPECT_FALSE(C(&a, &Counter::Hit) == C(&a, &Counter::Other));

    C(&a, &Counter::Hit)();
    EXPECT_EQ(a.hits, 1);
    EXPECT_EQ((Callback<int()>(&a, &Counter::Read)()), 1);
}

TEST(Callback, ClosureEqualsOnlyItsOwnCopies) {
    int calls = 0;
    // Each call wraps a fresh closure. Two closures from the same lambda are unequal even though
    // they do the same thing, so a caller must keep a copy to find its callback again.
    auto make = [&] { return Callback<void()>([&calls] { ++calls; }); };
    Callback<void()> first = make();
    Callback<void()> copy = first;
    EXPECT_TRUE(first == copy);
    EXPECT_FALSE(first == make());
    copy();
    EXPECT_EQ(calls, 1);
}

TEST(Callback, FreeFunctionEqualsItself) {
    Callback<void()> a(&FreeFunction);
    EXPECT_TRUE(a == Callback<void()>(&FreeFunction));
    EXPECT_FALSE(a == Callback<void()>());
    a();
    // The count starts at 0 and only this test calls the function, so comparing callbacks has not
    // invoked it.
    EXPECT_EQ(g_freeCalls, 1);
}

} // namespace
