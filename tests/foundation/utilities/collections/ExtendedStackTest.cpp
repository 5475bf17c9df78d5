/*
 * Checks a stack of strings or ints from the outside: what each push, pop or removal leaves behind
 * is read back with ToArray, Count and Peek. ToArray lists the items from the top down, so every
 * expected list starts with the newest push.
 */
#include "foundation/utilities/collections/ExtendedStack.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Items = std::vector<std::string>;

TEST(ExtendedStack, LimitDropsFromTheFarEnd) {
    ExtendedStack<std::string> stack(2);
    for (const char* item : {"A", "B", "C"})
        stack.Push(item);
    EXPECT_EQ(stack.ToArray(), (Items{"C", "B"}));
    // Add puts its item at the bottom, and the limit then drops from the top: C B becomes C B D,
    // and C goes.
    stack.Add("D");
    EXPECT_EQ(stack.ToArray(), (Items{"B", "D"}));
    EXPECT_EQ(stack.Count(), 2);
}

TEST(ExtendedStack, PopPeekAndOverrideAtTheTop) {
    ExtendedStack<std::string> stack;
    // On an empty stack Peek gives a default value, while Pop and PushOverride throw.
    EXPECT_EQ(stack.Peek(), "");
    EXPECT_THROW(stack.Pop(), std::logic_error);
    EXPECT_THROW(stack.PushOverride("x"), std::logic_error);
    stack.Push("bottom");
    stack.Push("top");
    stack.PushOverride("new top");
    EXPECT_EQ(stack.Peek(), "new top");
    EXPECT_EQ(stack.Pop(), "new top");
    EXPECT_EQ(stack.Pop(), "bottom");
    EXPECT_EQ(stack.Count(), 0);
}

TEST(ExtendedStack, RemovesTheFirstEqualFromTheTopAndFilters) {
    ExtendedStack<int> stack;
    for (int item : {1, 2, 1, 3})
        stack.Push(item); // top to bottom: 3 1 2 1
    EXPECT_TRUE(stack.Contains(2));
    EXPECT_TRUE(stack.Remove(1));
    // Only the 1 nearest the top goes: 3 1 2 1 becomes 3 2 1.
    EXPECT_EQ(stack.ToArray(), (std::vector<int>{3, 2, 1}));
    EXPECT_FALSE(stack.Remove(9));

    stack.Push(2);
    stack.RemoveAll([](const int& item) { return item == 2; });
    EXPECT_EQ(stack.ToArray(), (std::vector<int>{3, 1}));
    stack.RemoveAll();
    EXPECT_EQ(stack.Count(), 0);
}

} // namespace
