#pragma once

#include "platform/store/SqliteConnection.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tavik {

// The thread that takes a store's batches of changes to storage, one commit at a time and in the
// order they were handed over. Batches waiting together are merged into one commit (a later
// change of a key wins), which keeps every commit whole. The changes of a refused commit are
// kept and go first into the next one, as a synchronous store keeps them for its next flush.
class StoreWriter {
public:
    // Writes one merged batch; true when storage took it. Runs on the writer thread only.
    using Commit = std::function<bool(const SqliteConnection::Changes&)>;
    // Hears whether the batch it came with was committed, on the writer thread.
    using Done = std::function<void(bool committed)>;

    explicit StoreWriter(Commit commit);
    // Commits every batch handed over, then stops the thread.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // Hands a batch over; its number, for WaitFor.
    std::uint64_t Submit(SqliteConnection::Changes changes, Done done = {});
    // Blocks until the batch of that number has been written and returns whether the commit that
    // held it succeeded. Meant for the newest batch: the handing thread waits for its own.
    bool WaitFor(std::uint64_t batch);
    // Blocks until every batch handed over so far has been written (or refused).
    void WaitUntilIdle();

private:
    void Run();

    Commit commit;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable written;
    SqliteConnection::Changes waiting;
    std::vector<Done> waitingDone;
    // Changes of a refused commit, tried again first.
    SqliteConnection::Changes refused;
    std::uint64_t submitted = 0;
    std::uint64_t finished = 0;
    bool lastCommitted = true;
    bool stopping = false;
    // Last: the thread starts once everything it reads is made.
    std::thread thread;
};

} // namespace tavik
