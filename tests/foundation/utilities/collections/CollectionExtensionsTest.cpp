/*
 * Checks the collection helpers: random picks, containment, iteration that tolerates growth,
 * shuffling, two-dimensional arrays and disposing of a list. The fixture puts the shared random
 * generator into a fixed state before a test, so the draws repeat from run to run, and captures
 * the log so that error reports can be checked along with exceptions. Small local types stand in
 * for awkward input, such as a sequence that changes between walks.
 */
#include "foundation/utilities/collections/EnumerableExtensions.h"
#include "foundation/utilities/collections/ListExtensions.h"
#include "foundation/utilities/collections/TwoDimensionalArrayExtensions.h"
#include "foundation/utilities/utils/DisposableUtils.h"

#include "platform/log/LogCapture.h"
#include "platform/loop/BuildFlags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class CollectionsTest : public testing::Test {
protected:
    void SetUp() override {
        // The flag is global, so the old value is kept here and put back in TearDown; otherwise it
        // would leak into other tests.
        _wasDebug = pr::BuildFlags::IsDebugBuild();
        pr::BuildFlags::SetDebugBuild(true);
        SharedRandom::InitState(3);
    }
    void TearDown() override { pr::BuildFlags::SetDebugBuild(_wasDebug); }

    pr::LogCapture log;

private:
    bool _wasDebug = false;
};

// A sequence that yields one element fewer each time it is walked.
struct ShrinkingSequence {
    mutable int size = 3;
    // Uses the size first and lowers it afterwards: starting from 3, the walks give 3, 2, 1 and 0
    // elements. Size must not be negative when a walk starts, since it is converted to size_t.
    std::vector<int> Walk() const { return std::vector<int>(static_cast<size_t>(size--), 7); }
    // Copies of an iterator share one vector, so they keep seeing the elements of the walk they
    // began with, however many walks follow.
    struct Iterator {
        std::shared_ptr<std::vector<int>> items;
        size_t at = 0;
        using difference_type = std::ptrdiff_t;
        using value_type = int;
        int operator*() const { return (*items)[at]; }
        Iterator& operator++() {
            ++at;
            return *this;
        }
        void operator++(int) { ++at; }
        bool operator==(std::default_sentinel_t) const { return at >= items->size(); }
    };
    // A call to begin() is what counts as a walk, so even asking for the iterator without using it
    // shortens the next one.
    Iterator begin() const { return {std::make_shared<std::vector<int>>(Walk())}; }
    std::default_sentinel_t end() const { return {}; }
};

TEST_F(CollectionsTest, RandomElementOfASequence) {
    const std::set<int> source{4, 5, 6};
    std::set<int> seen;
    for (int i = 0; i < 100; ++i)
        seen.insert(EnumerableExtensions::GetRandomElement(source));
    // Equality proves two things: nothing outside the source was returned, and all three elements
    // can be drawn.
    EXPECT_EQ(seen, source);

    EXPECT_THROW(EnumerableExtensions::GetRandomElement(std::set<int>{}), std::out_of_range);
    EXPECT_TRUE(
        log.Contains("<color=#adadad>Couldn't get random element. Source IEnumerable is empty.</color>",
                     pr::LogLevel::Error));
}

TEST_F(CollectionsTest, SequenceThatShrinksBetweenWalksIsReported) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Made anew for each attempt to start at 3 again. An index of 2 is valid for the three
        // elements of the first walk but past the end of a later one with two, and that mismatch
        // must be reported. Other indices can succeed, hence the repeated attempts.
        ShrinkingSequence sequence{3};
        try {
            EnumerableExtensions::GetRandomElement(sequence);
        } catch (const std::out_of_range&) {
            EXPECT_TRUE(log.Contains("Couldn't get random element. Reason = unknown.", pr::LogLevel::Error));
            return;
        }
    }
    FAIL() << "the last element was never drawn";
}

TEST_F(CollectionsTest, ContainsAllAndAny) {
    const std::vector<int> source{1, 2, 3};
    // An empty list of wanted items is contained in anything, yet offers no item that could match,
    // so the two answers differ.
    EXPECT_TRUE(EnumerableExtensions::ContainsAllItems(source, std::vector<int>{}));
    EXPECT_FALSE(EnumerableExtensions::ContainsAnyItems(source, std::vector<int>{}));
    EXPECT_TRUE(EnumerableExtensions::ContainsAllItems(source, std::vector<int>{3, 1}));
    EXPECT_FALSE(EnumerableExtensions::ContainsAllItems(source, std::vector<int>{3, 4}));
    EXPECT_TRUE(EnumerableExtensions::ContainsAnyItems(source, std::vector<int>{9, 2}));
    EXPECT_FALSE(EnumerableExtensions::ContainsAnyItems(source, std::vector<int>{9, 8}));
}

TEST_F(CollectionsTest, ListForReadsTheCountBeforeEachStep) {
    std::vector<int> list{1, 2};
    std::vector<int> indices;
    ListExtensions::For(list, [&](int& value, std::int32_t index) {
        indices.push_back(index);
        // The push_back may move the elements and leave value dangling, so value is not touched
        // after it. The element added at index 0 is still visited as index 2.
        if (value == 1) list.push_back(3);
    });
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2}));
    std::function<void(int&)> none;
    // Calling an empty std::function would throw std::bad_function_call, so ForEach has to skip
    // it.
    EXPECT_NO_FATAL_FAILURE(ListExtensions::ForEach(list, none));
    EXPECT_EQ(ListExtensions::GetFirst(list), 1);
    EXPECT_EQ(ListExtensions::GetLast(list), 3);
    std::vector<int> empty;
    EXPECT_THROW(ListExtensions::GetFirst(empty), std::out_of_range);
    EXPECT_THROW(ListExtensions::RandomElement(empty), std::out_of_range);
}

TEST_F(CollectionsTest, RandomAndRemove) {
    std::vector<std::string> empty;
    // An empty list gives a default-made element and a warning here, while RandomElement throws.
    EXPECT_EQ(ListExtensions::GetRandomAndRemove(empty), "");
    EXPECT_TRUE(log.Contains("<color=#adadad>Trying to get random from empty collection!</color>",
                             pr::LogLevel::Warning));
    std::vector<std::string> one{"only"};
    EXPECT_EQ(ListExtensions::GetRandomAndRemove(one), "only");
    EXPECT_TRUE(one.empty());
}

TEST_F(CollectionsTest, ShuffleMakesEveryOrderAboutEquallyOften) {
    std::map<std::vector<int>, int> orders;
    constexpr int Shuffles = 6000;
    for (int i = 0; i < Shuffles; ++i) {
        std::vector<int> list{1, 2, 3};
        ListExtensions::Shuffle(list);
        ++orders[list];
    }
    // An order that never came up would be missing from the map and escape the loop below, so the
    // number of orders is checked first. Six orders share 6000 shuffles, about 1000 each, with a
    // tolerance of 150.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders)
        EXPECT_NEAR(count, Shuffles / 6, Shuffles / 40);
    std::vector<int> single{5};
    ListExtensions::Shuffle(single);
    EXPECT_EQ(single, std::vector<int>{5});
}

TEST_F(CollectionsTest, TwoDimensionalArray) {
    Array2D<int> grid(2, 3);
    grid.at(1, 2) = 9;
    EXPECT_EQ(TwoDimensionalArrayExtensions::Get(grid, {1, 2}), 9);
    EXPECT_EQ(TwoDimensionalArrayExtensions::GetSize(grid), Int2(2, 3));
    EXPECT_THROW(TwoDimensionalArrayExtensions::Get(grid, {2, 0}), std::out_of_range);
    // Collects addresses rather than values, as only one cell was given a value of its own. Six
    // different addresses mean that all 2 x 3 cells can be drawn.
    std::set<const int*> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(&TwoDimensionalArrayExtensions::GetRandomElement(grid));
    EXPECT_EQ(seen.size(), 6u);

    // One zero dimension is enough to make the array empty, whatever the other one is.
    EXPECT_THROW(TwoDimensionalArrayExtensions::GetRandomElement(Array2D<int>(0, 4)), std::out_of_range);
    EXPECT_TRUE(log.Contains("Couldn't get random element. Source array is empty.", pr::LogLevel::Error));
}

struct Resource {
    std::vector<int>* released;
    int id;
    void Dispose() { released->push_back(id); }
};

TEST_F(CollectionsTest, DisposeAllSkipsAbsentItems) {
    std::vector<int> released;
    Resource a{&released, 1}, c{&released, 3};
    // The cast gives the null entry the same pointer type as its neighbours. The released ids also
    // show that the items are disposed of in list order.
    Utils::DisposableUtils::DisposeAll({&a, static_cast<Resource*>(nullptr), &c});
    EXPECT_EQ(released, (std::vector<int>{1, 3}));
}

} // namespace
