// Start-up to the first tap the main menu takes, in real time: the whole game over the headless
// backend, its frames paced at 60 per second as the window paces them (a long frame moves the
// game clock by 0.1 s at most, as in the window), from the app's start to the frame where the main
// menu is current and no loading screen or screen switch stands in the way. The player has ended
// the tutorial. Run with the shipped content and with 2000 generated levels: what the content's
// size adds to the start shows as the difference.
#include "app/ClipFrameSprites.h"
#include "app/GameApp.h"
#include "platform/Log.h"
#include "platform/ManualWallClock.h"
#include "platform/engine/Scene.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "presentation/FolderClipFrames.h"
#include "tools/content/ContentGenerator.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace tavik {
namespace {

using Clock = std::chrono::steady_clock;
const std::filesystem::path ASSETS = std::filesystem::path(TAVIK_SOURCE_DIR) / "assets";
const std::filesystem::path WORK =
    std::filesystem::temp_directory_path() / ("tavik-bench-start-" + std::to_string(getpid()));

// The generated content and the data directories go when the program ends.
struct RemoveWork {
    ~RemoveWork() {
        std::error_code ignored;
        std::filesystem::remove_all(WORK, ignored);
    }
} removeWork;

std::filesystem::path ContentFolder(int levels) {
    if (levels == 0) {
        return ASSETS / "content";
    }
    const auto folder = WORK / ("content-" + std::to_string(levels));
    if (!std::filesystem::exists(folder / "Tavik")) {
        std::string error;
        contenttool::WriteContent(contenttool::GenerateContent(levels), folder, error);
    }
    return folder;
}

void BM_StartupToFirstTap(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const auto content = ContentFolder(static_cast<int>(state.range(0)));
    HeadlessBackend backend(ASSETS);
    AddClipFrameSprites(backend.Atlas(), FolderClipFrames(ASSETS / "miniclips"));
    double longestFrame = 0;
    int run = 0;
    for (auto _ : state) {
        const auto dataDir =
            WORK / ("data-" + std::to_string(state.range(0)) + "-" + std::to_string(run++));
        {
            auto store = SqlitePreferenceStore::Open(dataDir, ManualWallClock{});
            store->SetInt("HasEndedTuto", 1);
            store->Flush();
        }
        GameApp::Options options;
        options.assetFolder = ASSETS;
        options.contentFolder = content;
        options.dataDir = dataDir.string();
        options.realTimeFrames = true;
        options.attachBackend = [&backend](Scene& scene) { backend.Attach(scene); };
        GameApp app(options);
        const auto start = Clock::now();
        app.Start();
        auto last = start;
        constexpr auto FRAME = std::chrono::microseconds(16667);
        for (;;) {
            const auto now = Clock::now();
            const double elapsed = std::chrono::duration<double>(now - last).count();
            last = now;
            app.CurrentScene().Advance(std::min(elapsed, 0.1));
            const double spent = std::chrono::duration<double>(Clock::now() - now).count();
            longestFrame = std::max(longestFrame, spent);
            if (app.CurrentScreen() == "MainMenu" && app.TapBlocker().empty()) {
                break;
            }
            if (Clock::now() - start > std::chrono::seconds(30)) {
                state.SkipWithError("the main menu never took taps");
                return;
            }
            std::this_thread::sleep_until(now + FRAME);
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        app.Quit();
    }
    state.counters["longest_frame_ms"] = longestFrame * 1000;
    state.counters["levels"] = static_cast<double>(state.range(0));
}
// 0: the shipped content.
BENCHMARK(BM_StartupToFirstTap)
    ->Arg(0)
    ->Arg(2000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tavik
