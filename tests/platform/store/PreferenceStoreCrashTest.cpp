#include "platform/LogCapture.h"
#include "platform/ManualWallClock.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "tests/support/TempDirectory.h"

#include <chrono>
#include <csignal>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavik {
namespace {

constexpr int ROUNDS = 100;
const std::string RECORD_KEY = "PlayerProgressionSave";
const std::string COUNTER_KEY = "saveCounter";

// A save of some eighty kilobytes (a score of database pages) with the counter stamped every
// kilobyte, so that a record mixing pages of two saves cannot pass for either. Cheap to build:
// the child should spend its time flushing, where a kill does harm.
std::string Record(int counter) {
    static const std::string filler(1000, 's');
    const std::string stamp = std::to_string(counter);
    std::string record = "{\"counter\":" + stamp + ",\"sequences\":[";
    for (int i = 0; i < 80; ++i) {
        record += (i == 0 ? "{\"save\":" : ",{\"save\":") + stamp + ",\"history\":\"";
        record += filler;
        record += "\"}";
    }
    return record + "]}";
}

// Runs in the child until it is killed: saves ever higher counters and tells the parent, through
// the pipe, each counter whose flush succeeded.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& dir, int reportFd) {
    auto store = SqlitePreferenceStore::Open(dir, ManualWallClock{});
    if (!store) {
        _exit(2);
    }
    int counter = store->GetInt(COUNTER_KEY);
    for (;;) {
        ++counter;
        store->SetString(RECORD_KEY, Record(counter));
        store->SetInt(COUNTER_KEY, counter);
        if (!store->Flush()) {
            _exit(3);
        }
        if (write(reportFd, &counter, sizeof counter) != sizeof counter) {
            _exit(4);
        }
    }
}

struct Round {
    int lastAcknowledged;
    bool killed = false;
};

// lastStored is the counter the child will start from.
Round RunAndKill(const std::filesystem::path& dir, int lastStored, int acknowledgementsBeforeDelay,
                 std::chrono::microseconds delay) {
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "pipe failed";
        return {lastStored};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        SaveUntilKilled(dir, fds[1]);
    }
    close(fds[1]);
    Round round{lastStored};
    int counter = 0;
    for (int i = 0; i < acknowledgementsBeforeDelay; ++i) {
        if (read(fds[0], &counter, sizeof counter) != sizeof counter) {
            break;
        }
        round.lastAcknowledged = counter;
    }
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    round.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    while (read(fds[0], &counter, sizeof counter) == sizeof counter) {
        round.lastAcknowledged = counter;
    }
    close(fds[0]);
    return round;
}

TEST(PreferenceStoreCrashTest, AKilledSaveLeavesTheLastWholeRecord) {
    Log::SetConsoleEnabled(false);
    testing::TempDirectory temp;
    const auto dir = temp / "data";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> acknowledgements(0, 3);
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);

    int stored = 0;
    for (int i = 0; i < ROUNDS; ++i) {
        SCOPED_TRACE("round " + std::to_string(i));
        const Round round = RunAndKill(dir, stored, acknowledgements(random),
                                       std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_TRUE(round.killed) << "the saving child stopped on its own";

        LogCapture log;
        auto store = SqlitePreferenceStore::Open(dir, ManualWallClock{});
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
        const int counter = store->GetInt(COUNTER_KEY);
        // A flush that reported success is never lost; at most one more may have landed
        // between its commit and its report.
        EXPECT_GE(counter, round.lastAcknowledged);
        EXPECT_LE(counter, round.lastAcknowledged + 1);
        EXPECT_GE(counter, stored) << "the saved counter went backwards";
        stored = counter;
        if (counter == 0) {
            EXPECT_FALSE(store->HasKey(RECORD_KEY));
            continue;
        }
        const std::string text = store->GetString(RECORD_KEY);
        const auto parsed = nlohmann::json::parse(text, nullptr, false);
        ASSERT_FALSE(parsed.is_discarded()) << "the record does not parse";
        EXPECT_EQ(parsed.value("counter", -1), counter);
        EXPECT_TRUE(text == Record(counter)) << "the record does not match its counter";
    }
    EXPECT_GT(stored, 0) << "no save ever completed";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        EXPECT_EQ(entry.path().filename().string().find(".broken-"), std::string::npos)
            << "a database was judged broken: " << entry.path();
    }
}

} // namespace
} // namespace tavik
