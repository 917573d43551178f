// Event reporting end to end: APIManager forms through the curl client to the local game-server
// stand-in, which stores each one. Prints events per second and the process's peak memory
// (client and server together, as both run here).
#include "content/LevelsLoader.h"
#include "platform/GameClock.h"
#include "platform/Log.h"
#include "platform/ScopedServices.h"
#include "platform/SeededRandom.h"
#include "platform/SystemWallClock.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "progression/PlayerManager.h"
#include "services/APIManager.h"
#include "tools/devserver/DevServer.h"

#include <filesystem>
#include <thread>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

namespace tavik {
namespace {

using namespace std::chrono_literals;

double PeakMemoryMegabytes() {
    // Linux gives ru_maxrss in kilobytes, so 204800 becomes 200 MiB. It is a high-water mark for
    // the whole process, so it never falls back between runs.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_ReportEventsToTheLocalServer(benchmark::State& state) {
    Log::SetConsoleEnabled(false); // the stand-in logs every request
    const auto events = static_cast<int>(state.range(0));
    const auto out = std::filesystem::temp_directory_path() /
                     ("tavik-bench-events-" + std::to_string(getpid()) + ".jsonl");
    devserver::DevServerOptions serverOptions;
    // Port 0 lets the system pick a free port; the client's address is built from server.Port()
    // after Start has succeeded.
    serverOptions.port = 0;
    serverOptions.outFile = out.string();
    devserver::DevServer server(serverOptions);
    std::string error;
    if (!server.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::thread serverThread([&] { server.Run(); });

    MemoryPreferenceStore store;
    SystemWallClock wallClock;
    GameClock gameClock;
    SeededRandom random{7};
    CurlHttpClient client;
    Services services;
    services.store = &store;
    services.wallClock = &wallClock;
    services.gameClock = &gameClock;
    services.random = &random;
    services.http = &client;
    // Declared after the objects its pointers name and before the loader, player and manager, so
    // reverse destruction ends those three first and the services last.
    ScopedServices installed(services);
    LevelsLoader loader;
    ProgressionDatas record;
    record.userId = "1734451503AbCdEf";
    LevelsLoader::ProgressionSave(record);
    PlayerManager player;
    APIManager manager("http://127.0.0.1:" + std::to_string(server.Port()) + "/api.php");

    for (auto _ : state) {
        // Counts events handed over, not answered. The outer loop therefore also waits for
        // InFlight to reach zero before the iteration ends.
        int sent = 0;
        // As the frame loop would: send what the client takes, poll, wait for the next frame.
        while (sent < events || client.InFlight() > 0) {
            while (sent < events && client.InFlight() < client.Options().maxInFlight) {
                // The second argument alternates between 0 and 1. The accent, spaces and ampersand
                // are characters a URL-encoded form has to escape.
                APIManager::SecretWordPropositionEvent(3, sent % 2, "Château fort & co", sent);
                ++sent;
            }
            client.Poll();
            client.WaitForCompletion(1ms);
        }
    }

    // Run has to return before join can, hence Stop first. FormsWritten is read after the join,
    // when the server thread can no longer change it.
    server.Stop();
    serverThread.join();
    std::filesystem::remove(out);
    // Three iterations of 10,000 events expect 30,000 forms; any other total is reported as an
    // error.
    const auto expected = static_cast<std::size_t>(events) * state.iterations();
    if (server.FormsWritten() != expected) {
        state.SkipWithError("the server did not store every event");
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(expected));
    state.counters["events_per_s"] =
        benchmark::Counter(static_cast<double>(expected), benchmark::Counter::kIsRate);
    state.counters["peak_rss_MiB"] = PeakMemoryMegabytes();
}

// Wall time is what counts here: the server works on another thread and the client waits, neither
// of which shows in the main thread's CPU time.
BENCHMARK(BM_ReportEventsToTheLocalServer)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace tavik
