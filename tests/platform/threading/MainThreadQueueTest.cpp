/*
 * Exercises MainThreadQueue, which holds posted callbacks until Drain runs them and returns how
 * many it ran. The tests check that posts from several threads keep their order per thread, that a
 * callback posted from inside a drain waits for the next one, and that a throwing callback doesn't
 * stop the rest.
 */
#include "platform/threading/MainThreadQueue.h"

#include "platform/log/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace pr {
namespace {

TEST(MainThreadQueue, CallbacksFromManyThreadsRunOnTheDrainingThreadInEachThreadsOrder) {
    constexpr int Threads = 6;
    constexpr int PerThread = 400;
    MainThreadQueue queue;
    std::vector<std::vector<int>> seen(Threads);
    std::vector<std::thread::id> runners;
    std::atomic<bool> go{false};

    std::vector<std::thread> posters;
    for (int t = 0; t < Threads; ++t) {
        posters.emplace_back([&, t] {
            // Holds the posters back until all six exist, so their posts can overlap.
            while (!go)
                std::this_thread::yield();
            for (int i = 0; i < PerThread; ++i) {
                queue.Post([&, t, i] {
                    // No lock guards seen or runners, since callbacks are expected on the draining
                    // thread alone; the loop over runners checks that.
                    seen[t].push_back(i);
                    runners.push_back(std::this_thread::get_id());
                });
            }
        });
    }
    go = true;
    // Drain while the threads are still posting, as the frame loop would.
    size_t ran = 0;
    // The loop ends once 6 * 400 = 2400 callbacks are counted, so a lost post would keep it
    // spinning.
    while (ran < static_cast<size_t>(Threads * PerThread))
        ran += queue.Drain();
    for (std::thread& poster : posters)
        poster.join();

    EXPECT_EQ(queue.Drain(), 0u);
    for (int t = 0; t < Threads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(PerThread));
        for (int i = 0; i < PerThread; ++i)
            ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
    for (std::thread::id runner : runners)
        ASSERT_EQ(runner, std::this_thread::get_id());
}

TEST(MainThreadQueue, ACallbackPostedDuringADrainRunsAtTheNextOne) {
    MainThreadQueue queue;
    std::vector<std::string> order;
    queue.Post([&] {
        order.push_back("first");
        queue.Post([&] { order.push_back("posted again"); });
        // A drain nested in a callback runs nothing: "second" is left to the outer drain and the
        // new post to the next one.
        EXPECT_EQ(queue.Drain(), 0u);
    });
    queue.Post([&] { order.push_back("second"); });

    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(queue.PendingCount(), 1u);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(order.back(), "posted again");
}

TEST(MainThreadQueue, AFailingCallbackIsLoggedAndTheOthersStillRun) {
    MainThreadQueue queue;
    LogCapture log;
    int ran = 0;
    queue.Post([] { throw std::runtime_error("ad stand-in broke"); });
    // Not a std::exception, so there is no message to take from it and the log says "unknown
    // error".
    queue.Post([] { throw 42; });
    queue.Post([&] { ++ran; });

    // Callbacks that threw are counted as run too.
    EXPECT_EQ(queue.Drain(), 3u);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains("A main-thread callback failed: ad stand-in broke", LogLevel::Exception));
    EXPECT_TRUE(log.Contains("unknown error", LogLevel::Exception));
}

} // namespace
} // namespace pr
