// Kills a saving game 200 times and checks every record it left behind. A child process saves an
// 80 KB record through the preference store's writer thread in a loop (background flushes, some
// of them waited for, as the pause path does) and reports each save whose commit was confirmed;
// it is killed at a random moment, then the parent opens the store and checks that the record is
// whole (the very text of the save its counter names) and that no confirmed save was lost.
// TAVIK_SOAK_KILLS sets another number of kills.
#include "platform/Log.h"
#include "platform/ManualWallClock.h"
#include "platform/store/SqlitePreferenceStore.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavik {
namespace {

const std::string RECORD_KEY = "PlayerProgressionSave";
const std::string COUNTER_KEY = "saveCounter";

// Eighty kilobytes with the counter stamped every kilobyte: a record mixing pages of two saves
// matches neither.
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
        store->FlushInBackground([reportFd, counter](bool committed) {
            if (!committed || write(reportFd, &counter, sizeof counter) != sizeof counter) {
                _exit(3);
            }
        });
        if (counter % 4 == 0) {
            store->WaitForWrites();
        }
    }
}

struct Round {
    int lastConfirmed = 0;
    bool killed = false;
};

Round RunAndKill(const std::filesystem::path& dir, int lastStored, int confirmationsFirst,
                 std::chrono::microseconds delay) {
    Round round{lastStored};
    int fds[2];
    if (pipe(fds) != 0) {
        return round;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        SaveUntilKilled(dir, fds[1]);
    }
    close(fds[1]);
    int counter = 0;
    for (int i = 0; i < confirmationsFirst; ++i) {
        if (read(fds[0], &counter, sizeof counter) != sizeof counter) {
            break;
        }
        round.lastConfirmed = counter;
    }
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    round.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    while (read(fds[0], &counter, sizeof counter) == sizeof counter) {
        round.lastConfirmed = counter;
    }
    close(fds[0]);
    return round;
}

int Kills() {
    const char* chosen = std::getenv("TAVIK_SOAK_KILLS");
    const int kills = chosen != nullptr ? std::atoi(chosen) : 200;
    return kills > 0 ? kills : 200;
}

void BM_SaveKillSoak(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const auto dir = std::filesystem::temp_directory_path() /
                     ("tavik-soak-" + std::to_string(getpid())) / "data";
    std::filesystem::remove_all(dir.parent_path());
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> confirmations(0, 3);
    std::uniform_int_distribution<int> delayMicroseconds(0, 6000);
    int kills = 0, whole = 0, empty = 0, torn = 0, lost = 0, backwards = 0, stored = 0;
    for (auto _ : state) {
        for (int i = 0; i < Kills(); ++i) {
            const Round round = RunAndKill(dir, stored, confirmations(random),
                                           std::chrono::microseconds(delayMicroseconds(random)));
            kills += round.killed ? 1 : 0;
            auto store = SqlitePreferenceStore::Open(dir, ManualWallClock{});
            if (!store) {
                ++torn;
                continue;
            }
            const int counter = store->GetInt(COUNTER_KEY);
            lost += counter < round.lastConfirmed ? 1 : 0;
            backwards += counter < stored ? 1 : 0;
            stored = std::max(stored, counter);
            if (counter == 0) {
                empty += store->HasKey(RECORD_KEY) ? 0 : 1;
                torn += store->HasKey(RECORD_KEY) ? 1 : 0;
            } else if (store->GetString(RECORD_KEY) == Record(counter)) {
                ++whole;
            } else {
                ++torn;
            }
        }
    }
    bool broken = false;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        broken = broken || entry.path().filename().string().find(".broken-") != std::string::npos;
    }
    state.counters["kills"] = kills;
    state.counters["records_whole"] = whole;
    state.counters["records_none_yet"] = empty;
    state.counters["records_torn"] = torn;
    state.counters["confirmed_lost"] = lost;
    state.counters["went_backwards"] = backwards;
    state.counters["last_counter"] = stored;
    state.counters["seed"] = seed;
    std::filesystem::remove_all(dir.parent_path());
    if (torn > 0 || lost > 0 || backwards > 0 || broken || kills != Kills()) {
        state.SkipWithError("a killed save left a torn, lost or broken record");
    }
}
BENCHMARK(BM_SaveKillSoak)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tavik
