/*
 * Checks how background work hands its results back to the main thread. StartThread takes a worker
 * and a completion: with a handler alive, the worker runs on another thread and the completion is
 * kept until Update is called. The tests therefore call WaitForWorkers first, so that the worker
 * has ended, and Update second, so that its completion runs. Handlers are locals, and
 * MultiThreadHandler::instance must be null again once the first of them is gone.
 */
#include "content/MultiThreadHandler.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace tavik {
namespace {

TEST(MultiThreadHandler, TheFirstHandlerIsTheInstance) {
    MultiThreadHandler first;
    {
        MultiThreadHandler second;
        EXPECT_EQ(MultiThreadHandler::instance, &first);
    }
    EXPECT_EQ(MultiThreadHandler::instance, &first);
}

TEST(MultiThreadHandler, CompletionsRunOnTheMainThreadInTheNextUpdate) {
    MultiThreadHandler handler;
    const auto mainThread = std::this_thread::get_id();
    // Atomic because the worker writes it from its own thread; the two plain variables below are
    // written by the completion, inside Update.
    std::atomic<std::thread::id> workerThread;
    std::thread::id completionThread;
    bool completed = false;

    MultiThreadHandler::StartThread([&] { workerThread = std::this_thread::get_id(); },
                                    [&] {
                                        completionThread = std::this_thread::get_id();
                                        completed = true;
                                    });
    handler.WaitForWorkers();
    EXPECT_EQ(handler.RunningWorkers(), 0u);
    EXPECT_FALSE(completed); // waits for the frame
    handler.Update();
    EXPECT_TRUE(completed);
    EXPECT_NE(workerThread.load(), mainThread);
    EXPECT_EQ(completionThread, mainThread);
}

TEST(MultiThreadHandler, CompletionsRunInTheOrderTheirWorkersEnded) {
    MultiThreadHandler handler;
    std::vector<std::string> order;
    std::mutex gate;
    std::unique_lock holdSecond(gate);

    MultiThreadHandler::StartThread([&] { std::lock_guard wait(gate); },
                                    [&] { order.push_back("started first"); });
    MultiThreadHandler::StartThread([] {}, [&] { order.push_back("started second"); });
    // The first worker is blocked on the gate, so the count can fall to 1 only when the second has
    // ended. That fixes the order without sleeping. The gate must open before WaitForWorkers,
    // which would otherwise never return.
    while (handler.RunningWorkers() > 1) {
        std::this_thread::yield();
    }
    holdSecond.unlock();
    handler.WaitForWorkers();
    handler.Update();
    EXPECT_EQ(order, (std::vector<std::string>{"started second", "started first"}));
    handler.Update();
    EXPECT_EQ(order.size(), 2u); // each completion runs once
}

TEST(MultiThreadHandler, ACompletionMayStartAnotherWorker) {
    MultiThreadHandler handler;
    int completions = 0;
    MultiThreadHandler::StartThread([] {},
                                    [&] {
                                        ++completions;
                                        // Even if this empty worker ends before the running Update
                                        // returns, its completion is left for the next one: the
                                        // count is 1, then 2.
                                        MultiThreadHandler::StartThread([] {},
                                                                        [&] { ++completions; });
                                    });
    handler.WaitForWorkers();
    handler.Update();
    EXPECT_EQ(completions, 1);
    handler.WaitForWorkers();
    handler.Update();
    EXPECT_EQ(completions, 2);
}

TEST(MultiThreadHandler, AFailingWorkerStillCompletes) {
    MultiThreadHandler handler;
    bool completed = false;
    // An exception leaving a std::thread ends the program, so the handler has to catch it. A
    // completion running is thus no proof that its worker succeeded.
    MultiThreadHandler::StartThread([] { throw std::runtime_error("disk on fire"); },
                                    [&] { completed = true; });
    handler.WaitForWorkers();
    handler.Update();
    EXPECT_TRUE(completed);
}

TEST(MultiThreadHandler, WithoutAHandlerBothRunAtOnce) {
    ASSERT_EQ(MultiThreadHandler::instance, nullptr);
    std::vector<int> steps;
    // The steps are read without any wait, so both callbacks must have run, worker first, before
    // StartThread returns.
    MultiThreadHandler::StartThread([&] { steps.push_back(1); }, [&] { steps.push_back(2); });
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
}

} // namespace
} // namespace tavik
