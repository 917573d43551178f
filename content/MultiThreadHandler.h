#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tavik {

// Runs a function on a new thread and hands its completion back to the main thread, which runs
// it during the next frame's Update, in the order the workers ended.
class MultiThreadHandler {
public:
    struct ThreadData {
        std::function<void()> threadStart;
        std::thread thread;
    };

    // The first handler created while none is set.
    static inline MultiThreadHandler* instance = nullptr;

    MultiThreadHandler();
    // Waits for the workers still running; their completions are dropped.
    ~MultiThreadHandler();
    MultiThreadHandler(const MultiThreadHandler&) = delete;
    MultiThreadHandler& operator=(const MultiThreadHandler&) = delete;

    // Runs threadCoreFunction on a new thread; onFinishedCallback then runs on the main thread
    // in the next Update. Without a handler both run at once on the calling thread.
    static void StartThread(std::function<void()> threadCoreFunction,
                            std::function<void()> onFinishedCallback);

    // Once per frame on the main thread: runs the completions of the workers that have ended.
    void Update();

    // Blocks until every worker started so far has ended (their completions wait for Update).
    void WaitForWorkers();
    std::size_t RunningWorkers() const;

private:
    void StartThreadInternal(std::function<void()> threadCoreFunction,
                             std::function<void()> onFinishedCallback);
    void ThreadEnded(std::function<void()> onFinishedCallback);
    // Joins every thread that has ended, the last ones included.
    void JoinEnded();

    mutable std::mutex threadDatasLock;
    std::condition_variable workerEnded;
    std::vector<ThreadData> threadDatas;
    // Threads that have ended but are not joined yet.
    std::vector<std::thread> endedThreads;
    // Ended before the last Update: joined at the next one (main thread only).
    std::vector<std::thread> exitingThreads;

    std::mutex callbacksLock;
    std::vector<std::function<void()>> callbacks;
};

} // namespace tavik
