#pragma once

#include "platform/sdl/PixelImage.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tavik {

// A few threads that draw sprite pictures from their SVG bytes. Finished pictures wait in a
// mailbox until the owner takes them on its own thread, so nothing drawn ever reaches the cache
// from a worker.
class RasterWorkers {
public:
    struct Job {
        // The cache's key of the picture, handed back with it.
        std::string key;
        std::string sprite;
        std::shared_ptr<const std::vector<char>> file;
        int width = 0;
        int height = 0;
    };
    struct Done {
        Job job;
        // Empty when the file cannot be drawn; `error` then says why.
        PixelImage picture;
        std::string error;
    };

    explicit RasterWorkers(int threads);
    // Drops the jobs not started, lets the running ones end, joins the threads.
    ~RasterWorkers();
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;

    // Queues a job; an urgent one (a picture on screen now) goes before the others.
    void Submit(Job job, bool urgent);
    // The jobs finished since the last call, in the order they ended.
    std::vector<Done> TakeDone();
    // Blocks until every job submitted so far has finished (they then wait in the mailbox).
    void WaitIdle();
    // Jobs submitted and not yet taken back.
    std::size_t Outstanding() const;

private:
    void Work();

    mutable std::mutex lock;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Job> queue;
    std::vector<Done> done;
    std::size_t running = 0;
    bool stopping = false;
    std::vector<std::thread> threads;
};

} // namespace tavik
