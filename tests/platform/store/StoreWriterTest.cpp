#include "platform/store/StoreWriter.h"

#include "platform/LogCapture.h"
#include "platform/ManualWallClock.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "tests/support/TempDirectory.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

namespace tavik {
namespace {

using Changes = SqliteConnection::Changes;

// A commit that records what it was given and can be held at its start until released.
class RecordingCommit {
public:
    // Records the batch before it waits, so that a test can see a commit has begun while it is
    // still held. The wait gives up the mutex, which lets Hold, Release and WaitUntilEntered work
    // in the meantime.
    bool operator()(const Changes& changes) {
        std::unique_lock lock(mutex);
        commits.push_back(changes);
        threads.push_back(std::this_thread::get_id());
        entered.notify_all();
        released.wait(lock, [&] { return !holding; });
        // Counts down one refusal per commit: with refusals at 1 the first commit returns false
        // and the second returns true.
        const bool refuse = refusals > 0;
        refusals -= refuse ? 1 : 0;
        return !refuse;
    }
    // Stops only commits that have not passed their wait yet, so it has to come before the Submit
    // it is meant to catch.
    void Hold() {
        std::lock_guard guard(mutex);
        holding = true;
    }
    // count is the total since the start, not the number now being held. It blocks until that many
    // commits have begun.
    void WaitUntilEntered(std::size_t count) {
        std::unique_lock lock(mutex);
        entered.wait(lock, [&] { return commits.size() >= count; });
    }
    void Release() {
        {
            std::lock_guard guard(mutex);
            holding = false;
        }
        // Notified after the mutex is let go, so the woken commit can take it at once.
        released.notify_all();
    }

    std::mutex mutex;
    std::condition_variable entered;
    std::condition_variable released;
    bool holding = false;
    int refusals = 0;
    // Tests read this without the mutex, which holds only once the writer is gone or a wait has
    // shown that no commit is running.
    std::vector<Changes> commits;
    std::vector<std::thread::id> threads;
};

// Builds a batch of ints. A key given twice keeps its last value, and a deletion has to be added
// by hand as std::nullopt.
Changes Set(std::initializer_list<std::pair<const char*, int>> values) {
    Changes changes;
    for (const auto& [key, value] : values) {
        changes[key] = PreferenceValue(value);
    }
    return changes;
}

TEST(StoreWriterTest, CommitsInOrderOffTheCallerAndMergesWhatWaitsTogether) {
    // Declared before the writer, like the list and its lock, because the writer's thread uses
    // them until the writer is destroyed.
    RecordingCommit recording;
    std::vector<std::pair<int, bool>> heard;
    std::mutex heardLock;
    const auto hear = [&](int batch) {
        // The batch number is captured by value, since the parameter it comes from is gone by the
        // time the callback runs.
        return [&, batch](bool committed) {
            std::lock_guard guard(heardLock);
            heard.emplace_back(batch, committed);
        };
    };
    {
        // Wrapped in a lambda that refers to recording: its mutex cannot be copied, and the test
        // needs to look at the same object afterwards.
        StoreWriter writer([&](const Changes& changes) { return recording(changes); });
        recording.Hold();
        writer.Submit(Set({{"a", 1}}), hear(1));
        // Without this wait the first batch could still be queued when the second arrives, and the
        // two might merge into a single commit.
        recording.WaitUntilEntered(1);
        // These two wait behind the held commit and go together, the later value winning.
        writer.Submit(Set({{"a", 2}, {"b", 2}}), hear(2));
        Changes deletion;
        // An empty value deletes the key, and being later it wins over the 2 submitted for "b"
        // just before.
        deletion["b"] = std::nullopt;
        deletion["c"] = PreferenceValue(std::string("three"));
        const auto last = writer.Submit(deletion, hear(3));
        recording.Release();
        EXPECT_TRUE(writer.WaitFor(last));
    }
    // Three submissions give two commits: {a: 1} alone, then {a: 2, b: deleted, c: "three"}.
    ASSERT_EQ(recording.commits.size(), 2u);
    EXPECT_EQ(recording.commits[0], Set({{"a", 1}}));
    Changes merged = Set({{"a", 2}});
    merged["b"] = std::nullopt;
    merged["c"] = PreferenceValue(std::string("three"));
    EXPECT_EQ(recording.commits[1], merged);
    for (const auto& thread : recording.threads) {
        EXPECT_NE(thread, std::this_thread::get_id());
    }
    // Batches 2 and 3 shared one commit, yet each callback is called, in the order of submission.
    EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{1, true}, {2, true}, {3, true}}));
}

TEST(StoreWriterTest, ARefusedBatchGoesFirstIntoTheNextCommit) {
    RecordingCommit recording;
    recording.refusals = 1;
    StoreWriter writer([&](const Changes& changes) { return recording(changes); });
    EXPECT_FALSE(writer.WaitFor(writer.Submit(Set({{"a", 1}, {"b", 1}}))));
    EXPECT_TRUE(writer.WaitFor(writer.Submit(Set({{"b", 2}}))));
    ASSERT_EQ(recording.commits.size(), 2u);
    // The refused {a: 1, b: 1} is laid down first and {b: 2} over it, giving {a: 1, b: 2}. The
    // other way round, the old b would win over the newer one.
    EXPECT_EQ(recording.commits[1], Set({{"a", 1}, {"b", 2}}));
    // Nothing left over: an empty flush commits nothing.
    EXPECT_TRUE(writer.WaitFor(writer.Submit({})));
    EXPECT_EQ(recording.commits.size(), 2u);
}

class SqliteStoreWriterTest : public ::testing::Test {
protected:
    SqliteStoreWriterTest() { Log::SetConsoleEnabled(false); }
    // The console switch is not part of the fixture, so it is turned on again for the tests that
    // follow.
    ~SqliteStoreWriterTest() override { Log::SetConsoleEnabled(true); }

    std::unique_ptr<SqlitePreferenceStore> Open() {
        auto store = SqlitePreferenceStore::Open(dataDir, clock);
        EXPECT_NE(store, nullptr);
        return store;
    }

    LogCapture log;
    ManualWallClock clock;
    testing::TempDirectory temp;
    std::filesystem::path dataDir = temp / "data";
};

TEST_F(SqliteStoreWriterTest, BackgroundFlushesLandInOrderAndClosingWaitsForThem) {
    constexpr int SAVES = 40;
    // The list, its lock and the thread id live outside the block, because callbacks may still use
    // them while the store is closing.
    std::vector<int> heard;
    std::mutex heardLock;
    std::thread::id committedOn;
    {
        auto store = Open();
        for (int counter = 1; counter <= SAVES; ++counter) {
            // Each value is long and ends in its number, so the one found at the end shows which
            // save was the last to land.
            store->SetString("PlayerProgressionSave",
                             std::string(4000, 'r') + std::to_string(counter));
            store->SetInt("saveCounter", counter);
            // The counter is captured by value, as the loop has moved on when the callback runs. A
            // failed commit is noted as a negative number, which spoils the comparison with 1 to
            // 40.
            store->FlushInBackground([&, counter](bool committed) {
                std::lock_guard guard(heardLock);
                heard.push_back(committed ? counter : -counter);
                committedOn = std::this_thread::get_id();
            });
        }
        // Closing the store, as quitting does, commits what it was handed first.
    }
    std::vector<int> expected;
    for (int counter = 1; counter <= SAVES; ++counter) {
        expected.push_back(counter);
    }
    EXPECT_EQ(heard, expected);
    EXPECT_NE(committedOn, std::this_thread::get_id());
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("saveCounter"), SAVES);
    EXPECT_EQ(reopened->GetString("PlayerProgressionSave"),
              std::string(4000, 'r') + std::to_string(SAVES));
}

TEST_F(SqliteStoreWriterTest, AFlushAtOnceReturnsWithEverythingBeforeItOnTheFile) {
    auto store = Open();
    store->SetInt("RemainingLife", 4);
    store->FlushInBackground();
    store->SetInt("RemainingKey", 2);
    // The pause and quit paths: once it returns, another reader finds both.
    ASSERT_TRUE(store->Flush());
    // Opened while the first store is still open, so the values must come from the file and not
    // from what closing would write.
    auto other = Open();
    EXPECT_EQ(other->GetInt("RemainingLife"), 4);
    EXPECT_EQ(other->GetInt("RemainingKey"), 2);
}

TEST_F(SqliteStoreWriterTest, ARefusedBackgroundCommitIsReportedAndRetriedByTheNextFlush) {
    auto store = Open();
    store->SetString("PlayerProgressionSave", "old");
    ASSERT_TRUE(store->Flush());
    store->SetMaxPageCount(2);
    store->SetString("PlayerProgressionSave", std::string(64 * 1024, 'n'));
    // Starts empty, so a callback that is never called differs from both outcomes and fails the
    // comparison.
    std::optional<bool> committed;
    store->FlushInBackground([&](bool outcome) { committed = outcome; });
    // Gives the callback time to finish, after which the outcome can be read without a lock.
    store->WaitForWrites();
    EXPECT_EQ(committed, false);
    ASSERT_NE(store->Problem(), nullptr);
    EXPECT_EQ(store->Problem()->cause, StorageProblem::Cause::DiskFull);
    EXPECT_EQ(store->Problem()->folder, dataDir.string());
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    EXPECT_EQ(Open()->GetString("PlayerProgressionSave"), "old");

    store->SetMaxPageCount(100000);
    // Only this small change is new. The large save refused before is not set again and has to
    // come along with it.
    store->SetInt("RemainingLife", 3);
    store->FlushInBackground([&](bool outcome) { committed = outcome; });
    store->WaitForWrites();
    EXPECT_EQ(committed, true);
    EXPECT_EQ(store->Problem(), nullptr);
    auto reopened = Open();
    EXPECT_EQ(reopened->GetString("PlayerProgressionSave").size(), 64u * 1024);
    EXPECT_EQ(reopened->GetInt("RemainingLife"), 3);
}

} // namespace
} // namespace tavik
