/*
 * Runs SVG drawing on background threads around one mutex, which guards the queue, the mailbox,
 * the running count and the stop flag. Submit wakes a thread, Work draws with the mutex released
 * and files the result, and TakeDone empties the mailbox on the caller's thread. WaitIdle sleeps
 * on a second condition variable, signalled once nothing is queued or running.
 */
#include "platform/sdl/RasterWorkers.h"

#include "platform/sdl/SvgPicture.h"

#include <SDL_thread.h>

namespace tavik {

RasterWorkers::RasterWorkers(int count) {
    for (int i = 0; i < count; ++i) {
        threads.emplace_back([this] {
            Work();
            // SDL keeps its error text per thread; a thread SDL did not start must free it.
            SDL_TLSCleanup();
        });
    }
}

RasterWorkers::~RasterWorkers() {
    {
        const std::lock_guard<std::mutex> guard(lock);
        // Set under the lock, so a thread between testing its wait condition and falling asleep
        // cannot miss the wake-up.
        stopping = true;
        queue.clear();
    }
    wake.notify_all();
    for (std::thread& thread : threads) {
        thread.join();
    }
}

void RasterWorkers::Submit(Job job, bool urgent) {
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (urgent) {
            queue.push_front(std::move(job));
        } else {
            queue.push_back(std::move(job));
        }
    }
    wake.notify_one();
}

std::vector<RasterWorkers::Done> RasterWorkers::TakeDone() {
    const std::lock_guard<std::mutex> guard(lock);
    std::vector<Done> taken;
    taken.swap(done);
    return taken;
}

void RasterWorkers::WaitIdle() {
    std::unique_lock<std::mutex> guard(lock);
    idle.wait(guard, [this] { return queue.empty() && running == 0; });
}

std::size_t RasterWorkers::Outstanding() const {
    const std::lock_guard<std::mutex> guard(lock);
    return queue.size() + running + done.size();
}

void RasterWorkers::Work() {
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
        wake.wait(guard, [this] { return stopping || !queue.empty(); });
        if (stopping) {
            return;
        }
        Job job = std::move(queue.front());
        queue.pop_front();
        // Counted before the lock is released, so a job that has left the queue still holds
        // WaitIdle back and stays in Outstanding.
        ++running;
        guard.unlock();
        Done finished;
        finished.picture = RasteriseSvgBytes(*job.file, job.width, job.height, finished.error);
        finished.job = std::move(job);
        guard.lock();
        --running;
        done.push_back(std::move(finished));
        if (queue.empty() && running == 0) {
            idle.notify_all();
        }
    }
}

} // namespace tavik
