/*
 * Merges batches of changes under a lock and commits them on a thread of its own. Submit adds to
 * the waiting changes and raises the submitted number; Run takes all that waits at once, commits
 * it with the lock released, calls the callbacks and only then raises the finished number that the
 * waiting methods watch. Refused changes stay with the writer thread, so they need no lock.
 */
#include "platform/store/StoreWriter.h"

#include "platform/Log.h"

#include <pthread.h>
#include <sched.h>

namespace tavik {

StoreWriter::StoreWriter(Commit commitBatch)
    : commit(std::move(commitBatch)), thread([this] { Run(); }) {}

StoreWriter::~StoreWriter() {
    {
        std::lock_guard guard(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
}

std::uint64_t StoreWriter::Submit(SqliteConnection::Changes changes, Done done) {
    std::uint64_t number = 0;
    {
        std::lock_guard guard(mutex);
        for (auto& [key, value] : changes) {
            waiting.insert_or_assign(key, std::move(value));
        }
        waitingDone.push_back(std::move(done));
        number = ++submitted;
    }
    wake.notify_one();
    return number;
}

// If batches 3 and 4 were merged, finished jumps from 2 to 4 and both waiters wake. The result is
// that of the latest commit.
bool StoreWriter::WaitFor(std::uint64_t batch) {
    std::unique_lock lock(mutex);
    written.wait(lock, [&] { return finished >= batch; });
    return lastCommitted;
}

void StoreWriter::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    written.wait(lock, [&] { return finished >= submitted; });
}

void StoreWriter::Run() {
#ifdef __linux__
    // Woken by a hand-over, the writer waits for the handing thread's turn to end instead of
    // taking its processor at once: the main thread's part of a save stays the hand-over alone.
    const sched_param batch{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
#endif
    std::uint64_t taken = 0;
    for (;;) {
        SqliteConnection::Changes batch;
        std::vector<Done> done;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] { return stopping || submitted > taken; });
            // Stopping alone does not end the thread: what still waits is tried first.
            if (submitted == taken) {
                return;
            }
            batch.swap(waiting);
            done.swap(waitingDone);
            taken = submitted;
        }
        if (!refused.empty()) {
            // Newer changes overwrite refused ones: refused {a=1, b=2} and a batch {a=5} give
            // {a=5, b=2}.
            for (auto& [key, value] : batch) {
                refused.insert_or_assign(key, std::move(value));
            }
            batch.swap(refused);
            refused.clear();
        }
        bool committed = true;
        if (!batch.empty()) {
            try {
                committed = commit(batch);
            } catch (const std::exception& failure) {
                Log::Error(std::string("Preferences: the commit failed: ") + failure.what());
                committed = false;
            }
        }
        if (!committed) {
            refused = std::move(batch);
        }
        // Called without the lock, so a callback may submit again, but waiting for its own batch
        // would block forever.
        for (auto& hear : done) {
            if (hear) {
                hear(committed);
            }
        }
        {
            std::lock_guard guard(mutex);
            finished = taken;
            lastCommitted = committed;
        }
        written.notify_all();
    }
}

} // namespace tavik
