#include "content/MultiThreadHandler.h"

#include "platform/Log.h"

#include <algorithm>

namespace tavik {

MultiThreadHandler::MultiThreadHandler() {
    if (instance == nullptr) {
        instance = this;
    }
}

MultiThreadHandler::~MultiThreadHandler() {
    WaitForWorkers();
    if (instance == this) {
        instance = nullptr;
    }
}

void MultiThreadHandler::StartThread(std::function<void()> threadCoreFunction,
                                     std::function<void()> onFinishedCallback) {
    if (instance == nullptr) {
        threadCoreFunction();
        onFinishedCallback();
        return;
    }
    instance->StartThreadInternal(std::move(threadCoreFunction), std::move(onFinishedCallback));
}

void MultiThreadHandler::StartThreadInternal(std::function<void()> threadCoreFunction,
                                             std::function<void()> onFinishedCallback) {
    auto threadStart = [this, core = std::move(threadCoreFunction),
                        done = std::move(onFinishedCallback)]() mutable {
        try {
            core();
        } catch (const std::exception& failure) {
            // A worker that throws would end the process; its completion still runs.
            Log::Error(std::string("Worker thread failed: ") + failure.what());
        }
        ThreadEnded(std::move(done));
    };
    // The entry is in the list before the worker can look for it: the worker's ThreadEnded
    // waits for this lock.
    std::lock_guard guard(threadDatasLock);
    ThreadData data{threadStart, {}};
    data.thread = std::thread(std::move(threadStart));
    threadDatas.push_back(std::move(data));
}

void MultiThreadHandler::ThreadEnded(std::function<void()> onFinishedCallback) {
    std::lock_guard threadsGuard(threadDatasLock);
    {
        std::lock_guard callbacksGuard(callbacksLock);
        callbacks.push_back(std::move(onFinishedCallback));
    }
    const auto self = std::this_thread::get_id();
    const auto found =
        std::find_if(threadDatas.begin(), threadDatas.end(),
                     [self](const ThreadData& d) { return d.thread.get_id() == self; });
    if (found != threadDatas.end()) {
        endedThreads.push_back(std::move(found->thread));
        threadDatas.erase(found);
    }
    workerEnded.notify_all();
}

void MultiThreadHandler::Update() {
    // A worker that has just ended may still be on its way out of its thread: joining it now
    // would hold the frame until the system lets it finish. It is joined a frame later.
    std::vector<std::thread> exited;
    exited.swap(exitingThreads);
    {
        std::lock_guard guard(threadDatasLock);
        exitingThreads.swap(endedThreads);
    }
    for (auto& thread : exited) {
        thread.join();
    }
    // Run outside the lock: a completion may start another worker, whose ending takes the
    // worker list's lock and then this one.
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard guard(callbacksLock);
        ready.swap(callbacks);
    }
    for (auto& callback : ready) {
        callback();
    }
}

void MultiThreadHandler::WaitForWorkers() {
    {
        std::unique_lock lock(threadDatasLock);
        workerEnded.wait(lock, [this] { return threadDatas.empty(); });
    }
    JoinEnded();
}

std::size_t MultiThreadHandler::RunningWorkers() const {
    std::lock_guard guard(threadDatasLock);
    return threadDatas.size();
}

void MultiThreadHandler::JoinEnded() {
    std::vector<std::thread> ended;
    ended.swap(exitingThreads);
    {
        std::lock_guard guard(threadDatasLock);
        ended.insert(ended.end(), std::make_move_iterator(endedThreads.begin()),
                     std::make_move_iterator(endedThreads.end()));
        endedThreads.clear();
    }
    for (auto& thread : ended) {
        thread.join();
    }
}

} // namespace tavik
