// What a background save of the progression record costs the main thread, as the game saves:
// the record copied and handed to a worker by ProgressionSaver, then, in a later frame, the
// worker's text handed to the SQLite preference store. The worker's serialisation and the
// store's commit are waited for between two saves but not counted; saves come one a frame. Reported
// over 1000 saves of an 80 KB record: the median and the 99th percentile, in microseconds.
// BM_SaveAtOnce times the pause and quit paths' save, which waits for its commit.
#include "content/MultiThreadHandler.h"
#include "content/ProgressionSaver.h"
#include "platform/GameClock.h"
#include "platform/ManualWallClock.h"
#include "platform/ScopedServices.h"
#include "platform/Services.h"
#include "platform/store/SqlitePreferenceStore.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace tavik {
namespace {

constexpr int SAVES = 1000;
constexpr std::size_t RECORD_BYTES = 80 * 1024;

// A record whose text is some 80 KB, as a player's far into the game.
ProgressionDatas BigRecord() {
    ProgressionDatas record;
    record.userId = "bench-player";
    for (int id = 1; ProgressionSaver::Serialise(record).size() < RECORD_BYTES; ++id) {
        for (int i = 0; i < 100; ++i, ++id) {
            record.questionsHistory.push_back({id, id % 3 == 0});
        }
    }
    return record;
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

// A preference store of its own in a temporary folder, installed as the game's services for the
// benchmark's life and removed with it.
class BenchStore {
public:
    explicit BenchStore(const std::string& name)
        : dir(std::filesystem::temp_directory_path() / (name + std::to_string(getpid()))) {
        std::filesystem::remove_all(dir);
        store = SqlitePreferenceStore::Open(dir, wall);
        services.store = store.get();
        services.wallClock = &wall;
        services.gameClock = &clock;
    }
    ~BenchStore() {
        store.reset();
        std::filesystem::remove_all(dir);
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;

    SqlitePreferenceStore* Store() const { return store.get(); }
    const Services& Installed() const { return services; }

private:
    std::filesystem::path dir;
    ManualWallClock wall;
    GameClock clock;
    std::unique_ptr<SqlitePreferenceStore> store;
    Services services;
};

void BM_BackgroundSaveMainThread(benchmark::State& state) {
    const BenchStore bench("tavik-bench-save-");
    SqlitePreferenceStore* store = bench.Store();
    if (store == nullptr) {
        state.SkipWithError("no store could be opened");
        return;
    }
    ScopedServices installed(bench.Installed());
    MultiThreadHandler threads;
    std::mutex lock;
    ProgressionSaver saver(lock);
    ProgressionDatas record = BigRecord();
    const auto bytes = ProgressionSaver::Serialise(record).size();

    std::vector<double> costs;
    std::vector<double> handOvers;
    std::vector<double> landings;
    costs.reserve(SAVES);
    using Clock = std::chrono::steady_clock;
    const auto micros = [](Clock::duration spent) {
        return std::chrono::duration<double, std::micro>(spent).count();
    };
    for (auto _ : state) {
        costs.clear();
        handOvers.clear();
        landings.clear();
        for (int save = 0; save < SAVES; ++save) {
            record.bonusesTotalCount = save;
            const auto start = Clock::now();
            saver.SaveInBackground(record);
            const auto handed = Clock::now();
            threads.WaitForWorkers();
            const auto landing = Clock::now();
            threads.Update();
            const auto landed = Clock::now();
            handOvers.push_back(micros(handed - start));
            landings.push_back(micros(landed - landing));
            costs.push_back(handOvers.back() + landings.back());
            // The commit, wherever it runs, is over before the next save, which comes a frame
            // later at the soonest, as in the game.
            store->Flush();
            std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
        }
    }
    state.counters["p50_us"] = Percentile(costs, 0.5);
    state.counters["p99_us"] = Percentile(costs, 0.99);
    state.counters["max_us"] = Percentile(costs, 1.0);
    // The two parts: the record's copy handed to the worker, and the text handed to the store.
    state.counters["copy_p99_us"] = Percentile(handOvers, 0.99);
    state.counters["store_p99_us"] = Percentile(landings, 0.99);
    state.counters["record_bytes"] = static_cast<double>(bytes);
    state.counters["saves"] = SAVES;
}
BENCHMARK(BM_BackgroundSaveMainThread)->Iterations(1)->Unit(benchmark::kMillisecond);

// The pause and quit paths: the same record serialised and committed before the call returns.
void BM_SaveAtOnce(benchmark::State& state) {
    const BenchStore bench("tavik-bench-save-now-");
    if (bench.Store() == nullptr) {
        state.SkipWithError("no store could be opened");
        return;
    }
    ScopedServices installed(bench.Installed());
    std::mutex lock;
    ProgressionSaver saver(lock);
    ProgressionDatas record = BigRecord();
    for (auto _ : state) {
        ++record.bonusesTotalCount;
        if (!saver.SaveNow(record)) {
            state.SkipWithError("the save was refused");
            break;
        }
    }
}
BENCHMARK(BM_SaveAtOnce)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tavik
