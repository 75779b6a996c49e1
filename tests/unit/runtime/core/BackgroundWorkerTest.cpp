/*
 * Checks a job queue from the outside: posting returns before a held job finishes, jobs run in the
 * order posted and on another thread, closing drains the queue, and an inline worker runs a job
 * within the call. The tests read what the jobs wrote only after Wait, after the worker is
 * destroyed or after an inline Post, so the plain vector and thread id need no lock.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "runtime/core/BackgroundWorker.h"

namespace rt {
namespace {

TEST(BackgroundWorker, RunsJobsInOrderOffTheCallersThread) {
    BackgroundWorker worker;
    ASSERT_TRUE(worker.Threaded());
    // The first job holds the thread until the test lets it go: Post must not wait for it.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::vector<int> order;
    std::thread::id ranOn;
    worker.Post([&, released] {
        released.wait();
        ranOn = std::this_thread::get_id();
        order.push_back(1);
    });
    for (int i = 2; i <= 4; ++i) worker.Post([&order, i] { order.push_back(i); });
    // This must come before Wait: the first job blocks until the promise is set, so the other
    // order would hang the test.
    release.set_value();
    worker.Wait();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

TEST(BackgroundWorker, WaitLetsGoOfWhatTheJobsHeld) {
    BackgroundWorker worker;
    const auto held = std::make_shared<int>(7);
    worker.Post([held] { (void)held; });
    worker.Wait();
    // The one owner left is the test's own pointer, so both the posted job and its captured copy
    // are gone once Wait returns.
    EXPECT_EQ(held.use_count(), 1);
}

TEST(BackgroundWorker, ClosingRunsTheJobsStillWaiting) {
    std::atomic<int> ran = 0;
    {
        BackgroundWorker worker;
        for (int i = 0; i < 50; ++i) worker.Post([&ran] { ++ran; });
    }
    EXPECT_EQ(ran, 50);
}

TEST(BackgroundWorker, AnInlineWorkerRunsEachJobInsidePost) {
    BackgroundWorker worker(BackgroundWorker::Mode::Inline);
    EXPECT_FALSE(worker.Threaded());
    std::thread::id ranOn;
    worker.Post([&ranOn] { ranOn = std::this_thread::get_id(); });
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    worker.Wait();
}

}  // namespace
}  // namespace rt
